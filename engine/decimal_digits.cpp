/*
 * Converts a double to at most 17 significant decimal digits, then cuts, rounds, prints or parses
 * that digit string. SeventeenDigits takes 18 truncated leading digits and rounds the last one
 * away. It gets them by 128-bit arithmetic when the scaled value fits, otherwise from exact printf
 * text. A DecimalNumber holds digits most significant first, with digits[0] at 10^exponent and no
 * trailing zeros. Zero has count 0, and the sign flag is kept even then.
 */
#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace decimal {
namespace {

__extension__ typedef unsigned __int128 u128;  // GCC and Clang both provide it

constexpr unsigned long long kTenTo17 = 100000000000000000ULL;
constexpr unsigned long long kTenTo18 = 1000000000000000000ULL;
constexpr int kMaxFastPower = 22;  // 2^53 × 10^22 < 2^127

constexpr u128 PowerOfTen(int k) {
    u128 result = 1;
    for (int i = 0; i < k; ++i) result *= 10;
    return result;
}

struct PowersOfTen {
    u128 values[kMaxFastPower + 1];
    constexpr PowersOfTen() : values{} {
        for (int k = 0; k <= kMaxFastPower; ++k) values[k] = PowerOfTen(k);
    }
};
constexpr PowersOfTen kPowers;

// Only count drops; exponent still refers to digits[0], so the value is unchanged.
void StripTrailingZeros(DecimalNumber& number) {
    while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
}

}  // namespace

namespace detail {

// Yields floor(magnitude × 10^(17 - exponent)), an 18-digit integer, by scaling the exact 53-bit
// mantissa and shifting. It returns false when the power leaves 0 to 22, as for subnormals. For
// 1.0: (2^52 × 10^17) >> 52 gives 10^17, exponent 0.
bool EighteenDigitsFast(double magnitude, unsigned long long& digits, int& exponent) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 53));
    binaryExponent -= 53;  // magnitude = mantissa × 2^binaryExponent exactly

    int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 may be one off next to a power of ten; the digit count corrects it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int power = 17 - decimalExponent;
        if (power < 0 || power > kMaxFastPower || binaryExponent > 10) return false;
        const u128 scaled = static_cast<u128>(mantissa) * kPowers.values[power];
        u128 truncated;
        if (binaryExponent >= 0) {
            truncated = scaled << binaryExponent;
        } else {
            const int shift = -binaryExponent;
            truncated = shift >= 128 ? 0 : scaled >> shift;
        }
        // Too few digits means the guessed exponent was one too high, so the next attempt scales
        // by one more power of ten.
        if (truncated < kTenTo17) {
            --decimalExponent;
        } else if (truncated >= kTenTo18) {
            ++decimalExponent;
        } else {
            digits = static_cast<unsigned long long>(truncated);
            exponent = decimalExponent;
            return true;
        }
    }
    return false;
}

void EighteenDigitsSlow(double magnitude, unsigned long long& digits, int& exponent) {
    // A double's exact decimal expansion has at most 767 significant digits, so
    // with 780 decimals printf writes it exactly and no rounding takes place.
    char text[800];
    std::snprintf(text, sizeof text, "%.780e", magnitude);
    // text[1] is the decimal point, so text[0] and text[2] to text[18] give 18 leading digits, cut
    // as in the fast path.
    digits = static_cast<unsigned long long>(text[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<unsigned long long>(text[i] - '0');
    const char* e = std::strchr(text, 'e');
    exponent = std::atoi(e + 1);
}

}  // namespace detail

DecimalNumber SeventeenDigits(double value) {
    DecimalNumber number;
    // The sign comes from the sign bit, so -0.0 gives an empty but negative number.
    number.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return number;

    unsigned long long eighteen = 0;
    int exponent = 0;
    if (!detail::EighteenDigitsFast(magnitude, eighteen, exponent)) {
        detail::EighteenDigitsSlow(magnitude, eighteen, exponent);
    }
    // The 18th digit rounds the 17th half up.
    unsigned long long seventeen = eighteen / 10 + (eighteen % 10 >= 5 ? 1 : 0);
    if (seventeen == kTenTo17) {  // 99...9 rounded up to 100...0
        seventeen /= 10;
        ++exponent;
    }
    for (int i = 16; i >= 0; --i) {
        number.digits[i] = static_cast<char>('0' + seventeen % 10);
        seventeen /= 10;
    }
    number.count = 17;
    number.exponent = exponent;
    StripTrailingZeros(number);
    return number;
}

// Example: 1234.5678 (digits 12345678, exponent 3) at 2 decimals keeps 6 digits, and the 7 after
// them rounds to 1234.57. Any other Cut only drops digits.
void CutAtDecimal(DecimalNumber& number, int decimals, Cut cut) {
    if (number.count == 0) return;
    // Digits at the places 10^exponent down to 10^-decimals are kept.
    const long long keep = static_cast<long long>(number.exponent) + decimals + 1;
    if (keep >= number.count) return;

    const bool roundUp = cut == Cut::RoundHalfAwayFromZero && keep >= 0 && number.digits[keep] >= '5';
    if (keep <= 0) {
        if (roundUp) {  // only possible with keep == 0: 0.5 units of the last place become 1
            number.digits[0] = '1';
            number.count = 1;
            number.exponent = -decimals;
        } else {
            // Every digit lies below the last kept place, so the value becomes zero with its sign
            // flag kept.
            number.count = 0;
        }
        return;
    }
    number.count = static_cast<int>(keep);
    if (roundUp) {
        // A carry turns trailing 9s into 0s; when all are 9, as for 9.996 at 2 decimals, the
        // result is 1 at the next power: 10.
        int i = number.count - 1;
        while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits[0] = '1';
            number.count = 1;
            ++number.exponent;
        }
    }
    StripTrailingZeros(number);
}

// Writes no terminator. length counts characters past capacity too, so callers can detect a short
// buffer. Places outside the stored digits read '0': digits 123 at exponent -1 with 4 decimals
// give 0.1230.
void AppendFixed(const DecimalNumber& number, int decimals, char* out, int capacity, int& length) {
    auto put = [&](char c) {
        if (length < capacity) out[length] = c;
        ++length;
    };
    auto digitAt = [&](int place) -> char {  // the digit standing at 10^place
        const int index = number.exponent - place;
        return number.count > 0 && index >= 0 && index < number.count ? number.digits[index] : '0';
    };
    if (number.negative) put('-');
    const int top = number.count > 0 && number.exponent > 0 ? number.exponent : 0;
    for (int place = top; place >= 0; --place) put(digitAt(place));
    if (decimals > 0) {
        put('.');
        for (int place = -1; place >= -decimals; --place) put(digitAt(place));
    }
}

double ToDouble(const DecimalNumber& number) {
    if (number.count == 0) return number.negative ? -0.0 : 0.0;
    // Scientific text "d.ddde±x" keeps the text short whatever the magnitude.
    char text[48];
    int length = 0;
    text[length++] = number.digits[0];
    if (number.count > 1) {
        text[length++] = '.';
        for (int i = 1; i < number.count; ++i) text[length++] = number.digits[i];
    }
    text[length++] = 'e';
    const auto written = std::to_chars(text + length, text + sizeof text, number.exponent);
    double magnitude = 0.0;
    const auto parsed = std::from_chars(text, written.ptr, magnitude);
    // from_chars leaves the value unchanged when out of range, so the exponent's sign picks
    // infinity or zero.
    if (parsed.ec == std::errc::result_out_of_range) {
        magnitude = number.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace decimal
