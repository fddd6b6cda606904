/*
 * Lays out text for a terminal by counting characters rather than bytes. DisplayWidth counts every
 * byte that is not a UTF-8 continuation byte, and Table and Wrap measure cells and words with it.
 * Table makes one pass for the column widths and a second to pad and join each row.
 */
#include "terminal_text.h"

#include <algorithm>

namespace {

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    return w >= width ? text : std::string(width - w, ' ') + text;
}

}  // namespace

// "Größe" has 7 bytes but a width of 5.
std::size_t DisplayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Table(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length. The widths grow to the longest row so far, and a shorter row
        // simply ends early.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line = row.empty() ? std::string() : PadRight(row[0], widths[0]);
        for (std::size_t i = 1; i < row.size(); ++i) line += "  " + PadLeft(row[i], widths[i]);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + '\n';
    }
    return text;
}

std::string Wrap(std::string_view text, std::size_t width, std::size_t indent, std::size_t used) {
    std::string out;
    std::size_t column = used;
    bool lineHasWord = false;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t end = std::min(text.find(' ', i), text.size());
        // This happens only when nothing but blanks remained, so the loop ends there.
        if (end == i) break;
        const std::string_view word = text.substr(i, end - i);
        const std::size_t w = DisplayWidth(word);
        // A break is considered only once the line holds a word, so an overlong word stands alone
        // instead of leaving an empty line. With width 10, column 8 and a 3-character word, 8 + 1
        // + 3 exceeds 10, so the word moves to a new line.
        if (lineHasWord && column + 1 + w > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += ' ';
            ++column;
        }
        out += word;
        column += w;
        lineHasWord = true;
        i = end;
    }
    return out;
}
