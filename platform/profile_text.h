#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a profile as its lines, each with the line end it had, so that
// whatever is not changed is written back byte for byte: text in any encoding
// (Latin-1, broken UTF-8), values of any length, other sections, comments, a
// UTF-8 byte-order mark at the start, and the line ends of the file, whether
// "\n", "\r\n" or a lone "\r" (each ends a line when reading).
//
// A line "[name]" opens a section; a line with a '=' holds a key before it and
// its value after it, exactly as stored (blanks, quotes and further '=' belong
// to the value). Section and key names are matched without regard to case and
// surrounding blanks; the first key of that name in a section of that name
// counts.
class ProfileText {
public:
    ProfileText() = default;
    explicit ProfileText(std::string_view bytes);

    // The stored value, or nothing when the key or the section is missing.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

    // Gives the key this value. A key already stored keeps its line, its name as
    // written there and the line's end; only what follows the '=' changes. A new
    // key goes behind the last line of the last such section, or into a new
    // section at the end of the file, with the line end the file uses. A line
    // break in the value would end it early, so it is stored as a blank.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole text: the same bytes that were read when nothing was set.
    std::string Bytes() const;

private:
    enum class LineEnd : std::uint8_t { None, Lf, CrLf, Cr };
    struct Line {
        std::string text;
        LineEnd end;
    };

    std::optional<std::size_t> FindKeyLine(std::string_view section, std::string_view key) const;
    void InsertLine(std::size_t at, std::string text);

    std::vector<Line> m_lines;
    bool m_bByteOrderMark = false;
    LineEnd m_newLineEnd = LineEnd::Lf;  // the end of the file's first line, for lines added to it
};
