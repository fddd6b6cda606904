#pragma once

#include <string>

#include "fast_rounding.h"

// The rounding helpers of the wage-tax engine and of the amount display. A value
// is first reduced to 17 significant decimal digits and only then rounded (or
// cut) at the requested decimal, so results follow the decimal text of the
// double, not its exact binary value. The common range is rounded in integer
// arithmetic (fast_rounding.h); the exact decimal expansion handles the rest.

// `value` written with `decimals` decimals, rounded as RoundN rounds ("%.2f"-style
// text with a '.' decimal mark and a leading '-' whenever the sign bit is set).
// Non-finite values give "inf", "-inf" or "nan".
std::string FormatFixed(double value, int decimals);

// The same text appended to `out`.
void AppendFixedText(std::string& out, double value, int decimals);

namespace rounding::exact {
// The same roundings and text through the exact decimal expansion, for every double.
std::string FormatFixed(double value, int decimals);
double RoundN(double value, int decimals);
double Trunc3(double value);
}  // namespace rounding::exact

// `value` rounded at the `decimals`-th decimal, halves away from zero. Negative
// decimal counts round as 0.
inline double RoundN(double value, int decimals) {
    double result;
    if (rounding::fast::RoundN(value, decimals < 0 ? 0 : decimals, result)) return result;
    return rounding::exact::RoundN(value, decimals);
}

// RoundN(value, 0): 2.5 gives 3, -2.5 gives -3.
inline double Round0(double value) { return RoundN(value, 0); }

// `value` cut toward zero after the third decimal: 0.3 gives 0.299, since the
// double nearest 0.3 is 0.29999999999999999 in 17 digits.
inline double Trunc3(double value) {
    double result;
    if (rounding::fast::Trunc3(value, result)) return result;
    return rounding::exact::Trunc3(value);
}
