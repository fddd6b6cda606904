#pragma once

#include <string>

// The rounding helpers of the wage-tax engine and of the amount display. A value
// is first reduced to 17 significant decimal digits and only then rounded (or
// cut) at the requested decimal, so results follow the decimal text of the
// double, not its exact binary value.

// `value` written with `decimals` decimals, rounded as RoundN rounds ("%.2f"-style
// text with a '.' decimal mark and a leading '-' whenever the sign bit is set).
// Non-finite values give "inf", "-inf" or "nan".
std::string FormatFixed(double value, int decimals);

// `value` rounded at the `decimals`-th decimal, halves away from zero.
double RoundN(double value, int decimals);

// RoundN(value, 0): 2.5 gives 3, -2.5 gives -3.
double Round0(double value);

// `value` cut toward zero after the third decimal: 0.3 gives 0.299, since the
// double nearest 0.3 is 0.29999999999999999 in 17 digits.
double Trunc3(double value);
