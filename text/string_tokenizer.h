#pragma once

#include <string>
#include <vector>

// Splits a text at a one-character delimiter, once, on construction: a birth
// date at '.' into day, month and year; the banner list into lines and each line
// into its fields.
//
// With `trim`, white space is removed from both ends of the caller's `source`
// itself (it is changed in place), and blanks from both ends of each token.
// With `collapse`, delimiters at the start are dropped and every run of
// delimiters counts as one. Every delimiter ends a token, so empty tokens arise
// between two delimiters and after a delimiter at the end ("a;" gives "a" and
// ""); an empty source gives no tokens.
class c_StringTokenizer {
public:
    c_StringTokenizer(std::string& source, char delimiter, bool trim, bool collapse);
    virtual ~c_StringTokenizer() = default;

    int GetSize() const;
    // The token at `index` (0 first); std::out_of_range outside 0 .. GetSize() - 1.
    const std::string& GetAt(int index) const;

    // The tokens in the order in which they stand in the source.
    std::vector<std::string> m_tokens;
};
