#pragma once

#include <cstddef>
#include <string_view>

// Reading numbers from the start of a text the way the C library's atof and atoi
// read them, but independent of the process's locale and safe against overflow.

// The largest magnitude, in euro, that an amount read from text can have. A typed
// amount beyond it (up to any size, 1e400 included) is read as this bound with
// its sign, so every amount the calculation sees is finite and every cent amount
// derived from it (up to 1e17 cents) is still held exactly enough by a double.
inline constexpr double kAmountMagnitudeLimit = 1e15;

// The decimal number that begins the text: leading white space, an optional sign,
// digits with at most one decimal point (at least one digit in all), and an
// optional exponent (e or E, an optional sign, digits; an 'e' without digits is
// not part of the number). Reading stops at the first character that does not
// fit; a text that does not begin with a number reads as 0. Only this decimal
// form is read: "0x10" reads as 0 (the "0" before the 'x'), "inf" and "nan" as 0.
// The result is the double nearest to the decimal value, limited to
// ±kAmountMagnitudeLimit; a value too small for a double reads as 0.
// `consumed`, when given, receives how many characters the number took, white
// space and sign included (0 when there was no number), so that a caller can
// tell a text that is wholly a number from one that only begins with one.
double ReadLeadingDecimal(std::string_view text, std::size_t* consumed = nullptr);

// The integer that begins the text, as atoi reads it (leading white space, an
// optional sign, decimal digits; 0 when there are none), clamped to the range of
// int instead of overflowing.
int ReadLeadingInteger(std::string_view text);
