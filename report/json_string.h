#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Strings in the command-line tools' JSON output and quotes of input in their messages.

// Appends `text` as a JSON string: quotes, backslashes and control characters
// escaped, bytes that are not UTF-8 written as \ufffd, so the output stays valid
// JSON whatever the input held.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

// The text cut to at most maxBytes bytes plus "...", never inside a UTF-8 sequence:
// messages quote input, and a pasted megabyte should not come back whole.
std::string Abbreviated(std::string_view text, std::size_t maxBytes);

// How much of a value a message quotes: enough to recognise it.
inline constexpr std::size_t kQuotedValueBytes = 40;

// Input text as a message quotes it: shortened, then in double quotes with
// control characters escaped, so a NUL or line end in a key stays visible.
std::string QuotedInput(std::string_view text, std::size_t maxBytes = kQuotedValueBytes);
