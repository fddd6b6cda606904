#include "rounding.h"

#include <algorithm>
#include <cmath>

#include "decimal_digits.h"

namespace {

// Beyond this many decimals no 17-digit value has anything left to round: the
// smallest subnormal's last digit stands at about 10^-340.
constexpr int kMaxDecimals = 400;

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, kMaxDecimals); }

double CutValue(double value, int decimals, decimal::Cut cut) {
    if (!std::isfinite(value)) return value;
    decimal::DecimalNumber number = decimal::SeventeenDigits(value);
    decimal::CutAtDecimal(number, ClampDecimals(decimals), cut);
    return decimal::ToDouble(number);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    decimals = ClampDecimals(decimals);
    decimal::DecimalNumber number = decimal::SeventeenDigits(value);
    decimal::CutAtDecimal(number, decimals, decimal::Cut::RoundHalfAwayFromZero);
    std::string text(static_cast<std::size_t>(decimals) + 400, '\0');
    int length = 0;
    decimal::AppendFixed(number, decimals, text.data(), static_cast<int>(text.size()), length);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

namespace rounding::exact {

double RoundN(double value, int decimals) {
    return CutValue(value, decimals, decimal::Cut::RoundHalfAwayFromZero);
}

double Trunc3(double value) { return CutValue(value, 3, decimal::Cut::TowardZero); }

}  // namespace rounding::exact
