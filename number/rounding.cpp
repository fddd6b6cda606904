#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// The digits of a whole number, right to left, ending at `end`; returns their start.
char* WriteDigitsBackwards(char* end, std::uint64_t number, int atLeast) {
    char* at = end;
    do {
        *--at = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0 || end - at < atLeast);
    return at;
}

}  // namespace

void AppendFixedText(std::string& out, double value, int decimals) {
    // Up to 19 decimals the unit of the last one is a power of ten that a
    // 64-bit integer holds.
    constexpr int kMostWholeDecimals = 19;
    std::uint64_t units = 0;
    const bool zero = value == 0.0;  // the integer rounding leaves zero to the exact path
    if (decimals < 0 || decimals > kMostWholeDecimals ||
        !(zero || rounding::fast::RoundedUnits(value, decimals, units))) {
        out += rounding::exact::FormatFixed(value, decimals);
        return;
    }
    // The rounded value in units of the last decimal, written with a point
    // before its last `decimals` digits: at most 16 digits, a sign and a point.
    char text[48];
    char* const end = text + sizeof text;
    const std::uint64_t scale = rounding::fast::kIntegerPowersOfTen[decimals];
    char* start = end;
    if (decimals > 0) {
        start = WriteDigitsBackwards(end, units % scale, decimals);
        *--start = '.';
    }
    start = WriteDigitsBackwards(start, units / scale, 1);
    if (std::signbit(value)) *--start = '-';
    out.append(start, end);
}

std::string FormatFixed(double value, int decimals) {
    std::string text;
    AppendFixedText(text, value, decimals);
    return text;
}

namespace rounding::exact {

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

double RoundN(double value, int decimals) {
    return CutValue(value, decimals, decimal::Cut::RoundHalfAwayFromZero);
}

double Trunc3(double value) { return CutValue(value, 3, decimal::Cut::TowardZero); }

}  // namespace rounding::exact
