#include "decimal_digits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// 10^0 to 10^22 are exact doubles.
constexpr int kMaxExactPowerOfTen = 22;
constexpr double kExactPowersOfTen[kMaxExactPowerOfTen + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

void StripTrailingZeros(DecimalNumber& number) {
    while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
}

}  // namespace

namespace detail {

bool EighteenDigitsFast(double magnitude, unsigned long long& digits, int& exponent) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    if (biasedExponent == 0 || biasedExponent == 0x7ff) return false;  // subnormal or not finite
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int binaryExponent = biasedExponent - 1075;  // magnitude = mantissa × 2^binaryExponent

    // magnitude lies in [2^(binaryExponent + 52), 2^(binaryExponent + 53)): this
    // estimate of its power of ten is exact or one too small; the digit count corrects it.
    int decimalExponent = static_cast<int>(std::floor((binaryExponent + 52) * 0.30102999566398119521));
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
    // The decimal mark follows the global locale and may be any character: take
    // the first 18 digits, whatever stands between them.
    const char* e = std::strchr(text, 'e');
    digits = 0;
    int taken = 0;
    for (const char* c = text; c < e && taken < 18; ++c) {
        if (*c >= '0' && *c <= '9') {
            digits = digits * 10 + static_cast<unsigned long long>(*c - '0');
            ++taken;
        }
    }
    exponent = std::atoi(e + 1);
}

}  // namespace detail

DecimalNumber SeventeenDigits(double value) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return number;

    unsigned long long eighteen = 0;
    int exponent = 0;
    if (!detail::EighteenDigitsFast(magnitude, eighteen, exponent)) {
        detail::EighteenDigitsSlow(magnitude, eighteen, exponent);
    }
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
            number.count = 0;
        }
        return;
    }
    number.count = static_cast<int>(keep);
    if (roundUp) {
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

    // value = integer × 10^scale. When the integer and the power of ten are both
    // exact doubles, one multiplication or division gives the nearest double.
    unsigned long long integer = 0;
    for (int i = 0; i < number.count; ++i)
        integer = integer * 10 + static_cast<unsigned long long>(number.digits[i] - '0');
    const int scale = number.exponent - number.count + 1;
    if (integer <= (1ULL << 53) && scale >= -kMaxExactPowerOfTen && scale <= kMaxExactPowerOfTen) {
        const double whole = static_cast<double>(integer);
        const double magnitude =
            scale >= 0 ? whole * kExactPowersOfTen[scale] : whole / kExactPowersOfTen[-scale];
        return number.negative ? -magnitude : magnitude;
    }

    // Otherwise the library's correctly rounded reading of "d.ddde±x".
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
    if (parsed.ec == std::errc::result_out_of_range) {
        magnitude = number.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace decimal
