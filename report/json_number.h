#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers in the command-line tools' JSON output: the shortest decimal text that
// reads back as the same double (0.1 stays "0.1", 1e20 becomes "1e+20"); null for
// infinities and not-a-number, which JSON cannot hold.
void AppendJsonNumber(std::string& out, double value);
std::string JsonNumber(double value);

// A number written in decimal ("-12", "2.50", "1e3", "0.25E+2"; an optional sign,
// digits with at most one point, at least one digit, an optional exponent) times
// 10^`decimals`, when that is exactly a whole number of at most 18 digits: "2.5"
// with 1 decimal is 25, "1.50" with 1 decimal is 15, "2.55" with 1 decimal is none.
// Read from the text itself, so no digit is lost as a double would lose it:
// "0.9999999999999999999" is no whole number, although its nearest double is 1.
std::optional<std::int64_t> ExactScaledInteger(std::string_view text, int decimals = 0);
