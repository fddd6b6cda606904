#include "string_tokenizer.h"

#include <utility>

#include "white_space.h"

namespace {

// Only the blank is trimmed from tokens: a tab before a delimiter stays.
void TrimBlanks(std::string& token) {
    const std::size_t last = token.find_last_not_of(' ');
    token.erase(last == std::string::npos ? 0 : last + 1);
    token.erase(0, token.find_first_not_of(' '));
}

// The source with its leading delimiters dropped and every other run of
// delimiters reduced to one: ";;a;;b;;" gives "a;b;".
std::string CollapseDelimiters(const std::string& source, char delimiter) {
    std::string collapsed;
    if (source.empty()) return collapsed;
    char lastKept = source.front();  // a delimiter here drops the leading run
    for (const char c : source) {
        if (c == delimiter && lastKept == delimiter) continue;
        collapsed += c;
        lastKept = c;
    }
    return collapsed;
}

}  // namespace

c_StringTokenizer::c_StringTokenizer(std::string& source, char delimiter, bool trim, bool collapse) {
    if (trim) TrimWhiteSpace(source);
    const std::string working = collapse ? CollapseDelimiters(source, delimiter) : source;

    std::string token;
    bool lastWasDelimiter = false;
    for (const char c : working) {
        if (c != delimiter) {
            token += c;
            lastWasDelimiter = false;
            continue;
        }
        if (trim) TrimBlanks(token);
        m_tokens.push_back(std::move(token));
        token.clear();
        lastWasDelimiter = true;
    }
    if (trim) TrimBlanks(token);
    // A delimiter at the end still ends a token, an empty one.
    if (!token.empty() || lastWasDelimiter) m_tokens.push_back(std::move(token));
}

int c_StringTokenizer::GetSize() const { return static_cast<int>(m_tokens.size()); }

const std::string& c_StringTokenizer::GetAt(int index) const {
    return m_tokens.at(static_cast<std::size_t>(index));
}
