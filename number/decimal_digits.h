#pragma once

// The decimal form of a double as the tariff arithmetic sees it: at most 17
// significant digits, then cut or rounded at a fixed decimal place.

namespace decimal {

// sign × 0.d1 d2 d3 ... × 10^(exponent + 1), i.e. digits[0] stands at 10^exponent.
struct DecimalNumber {
    bool negative = false;
    int count = 0;         // significant digits held; 0 means the value is zero
    char digits[18] = {};  // '0'..'9', most significant first, no trailing zeros
    int exponent = 0;      // power of ten of digits[0]
};

enum class Cut { RoundHalfAwayFromZero, TowardZero };

// The exact decimal expansion of a finite value reduced to 17 significant digits:
// the 18th digit, 5 or more, rounds the 17th up; everything after it is ignored.
DecimalNumber SeventeenDigits(double value);

// Drops every digit after the given decimal place; with RoundHalfAwayFromZero a
// first dropped digit of 5 or more increases the last kept one, carrying through nines.
void CutAtDecimal(DecimalNumber& number, int decimals, Cut cut);

// The value written with exactly `decimals` decimals (none and no point for 0),
// a leading '-' when the sign bit is set, no grouping.
void AppendFixed(const DecimalNumber& number, int decimals, char* out, int capacity, int& length);

// The nearest double to the number.
double ToDouble(const DecimalNumber& number);

namespace detail {
// The first 18 significant digits of |value| (> 0, finite) cut toward zero, as an
// integer in [10^17, 10^18), with the power of ten of its first digit. Two ways of
// getting them: exact 128-bit arithmetic for the common range, and a long exact
// printf expansion for the rest. Exposed so that tests can check one against the other.
bool EighteenDigitsFast(double magnitude, unsigned long long& digits, int& exponent);
void EighteenDigitsSlow(double magnitude, unsigned long long& digits, int& exponent);
}  // namespace detail

}  // namespace decimal
