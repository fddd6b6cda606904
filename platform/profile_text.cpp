#include "profile_text.h"

#include "ascii_case.h"
#include "white_space.h"

namespace {

// The section a "[name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = TrimmedBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    return TrimmedBlanks(trimmed.substr(1, trimmed.size() - 2));
}

std::string_view KeyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : TrimmedBlanks(line.substr(0, equals));
}

// A text editor may start the file with a UTF-8 byte-order mark; it is no part
// of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        m_bByteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            m_lines.push_back({std::string(bytes), LineEnd::None});
            break;
        }
        LineEnd lineEnd = LineEnd::Lf;
        std::size_t endSize = 1;
        if (bytes[end] == '\r') {
            const bool crLf = end + 1 < bytes.size() && bytes[end + 1] == '\n';
            lineEnd = crLf ? LineEnd::CrLf : LineEnd::Cr;
            endSize = crLf ? 2 : 1;
        }
        m_lines.push_back({std::string(bytes.substr(0, end)), lineEnd});
        bytes.remove_prefix(end + endSize);
    }
    if (!m_lines.empty() && m_lines.front().end != LineEnd::None) m_newLineEnd = m_lines.front().end;
}

std::optional<std::size_t> ProfileText::FindKeyLine(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i].text;
        if (const auto name = SectionName(line)) {
            inSection = EqualIgnoringCase(*name, section);
        } else if (inSection && !KeyOf(line).empty() && EqualIgnoringCase(KeyOf(line), key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileText::Value(std::string_view section, std::string_view key) const {
    const auto line = FindKeyLine(section, key);
    if (!line) return std::nullopt;
    const std::string& text = m_lines[*line].text;
    return std::string_view(text).substr(text.find('=') + 1);
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string oneLine(value);
    for (char& c : oneLine) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (const auto line = FindKeyLine(section, key)) {
        std::string& text = m_lines[*line].text;
        text.erase(text.find('=') + 1);
        text += oneLine;
        return;
    }
    std::optional<std::size_t> insertAt;
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i].text;
        if (const auto name = SectionName(line)) {
            inSection = EqualIgnoringCase(*name, section);
            if (inSection) insertAt = i + 1;
        } else if (inSection && !TrimmedBlanks(line).empty()) {
            insertAt = i + 1;
        }
    }
    if (!insertAt) {
        InsertLine(m_lines.size(), "[" + std::string(section) + "]");
        insertAt = m_lines.size();
    }
    InsertLine(*insertAt, std::string(key) + "=" + oneLine);
}

void ProfileText::InsertLine(std::size_t at, std::string text) {
    // The line before it may have been the file's last one, without a line end.
    if (at > 0 && m_lines[at - 1].end == LineEnd::None) m_lines[at - 1].end = m_newLineEnd;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), m_newLineEnd});
}

std::string ProfileText::Bytes() const {
    std::string bytes(m_bByteOrderMark ? kByteOrderMark : std::string_view());
    for (const Line& line : m_lines) {
        bytes += line.text;
        switch (line.end) {
        case LineEnd::None: break;
        case LineEnd::Lf: bytes += '\n'; break;
        case LineEnd::CrLf: bytes += "\r\n"; break;
        case LineEnd::Cr: bytes += '\r'; break;
        }
    }
    return bytes;
}
