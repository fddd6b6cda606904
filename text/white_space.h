#pragma once

#include <string>
#include <string_view>

// White space as the C library's isspace sees it in the C locale: blank, tab,
// line feed, vertical tab, form feed, carriage return. Fixed here so that the
// user's locale cannot change how amounts and lists are read.
inline bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Removes white space from both ends of the text, in place.
inline void TrimWhiteSpace(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    text.erase(end);
    text.erase(0, begin);
}

// The text without the blanks and tabs at both ends: a line of the profile or a
// typed tax class, where only these two surround a value.
constexpr std::string_view TrimmedBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}
