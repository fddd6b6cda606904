/*
 * Picks one language of a text pair, and fills the numbered marks {1} to {9} with values in a
 * single pass over the text.
 */
#include "text_pair.h"

std::string_view InLanguage(const TextPair& text, Language language) {
    return language == Language::English ? text.english : text.german;
}

std::string WithValues(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool mark = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                          text[i + 2] == '}';
        // A non-mark gets index values.size(). One comparison then rejects it as well as a mark
        // without a value, such as {3} with two values, which is copied as it stands.
        const std::size_t index = mark ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (index < values.size()) {
            out += values.begin()[index];
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
