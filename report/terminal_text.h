#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text laid out for a terminal: widths in characters, not bytes (the German
// labels hold umlauts).

std::size_t DisplayWidth(std::string_view text);

// Rows of a label and value columns: labels left-aligned, values right-aligned,
// two blanks between columns, each row a line.
std::string Table(const std::vector<std::vector<std::string>>& rows);

// The words of `text` in lines of at most `width` characters (a longer word
// stands alone); every line but the first starts with `indent` blanks, the
// first continues wherever the caller's text stands (`used` characters in).
std::string Wrap(std::string_view text, std::size_t width, std::size_t indent = 0, std::size_t used = 0);
