#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "powers_of_ten.h"

// Rounding of a double at a decimal place in plain integer arithmetic, for the
// values the wage-tax arithmetic works with (magnitude times 10^decimals below
// 2^53). The result is the one the 17-significant-digit text of the value gives;
// outside that range the functions decline and the exact decimal expansion decides.
//
// Why it is exact: write |value| = m / 2^s and y = |value| × 10^n = P / 2^s with
// P = m × 10^n held exactly in 128 bits; k = P >> s and r = P − k × 2^s. The
// rounding point h = k + 1/2 (or the cut point k + 1) has at most 16 significant
// digits, so it lies on the grid of 17-digit values. Reducing y to 17 digits
// (half up) is monotone and keeps grid points, so it can reach h from below only
// from within half a unit of the 17th digit. A remainder at or above one half
// therefore rounds up, one below one half by more than that margin rounds down,
// and only inside the margin an exact integer comparison decides.

namespace rounding::fast {

__extension__ typedef unsigned __int128 u128;  // GCC and Clang both provide it

inline constexpr int kMaxDecimals = 22;              // 10^22 is the largest exact power of ten in a double
inline constexpr int kMaxShift = 120;                // keeps 2^s and every product below in 128 bits
inline constexpr std::uint64_t kLimit = 1ULL << 53;  // k + 1 stays an exact double

inline constexpr double kPowersOfTen[kMaxDecimals + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr const auto& kIntegerPowersOfTen = kPowersOfTen64;

struct WidePowersOfTen {
    u128 values[kMaxDecimals + 1];
    constexpr WidePowersOfTen() : values{} {
        values[0] = 1;
        for (int k = 1; k <= kMaxDecimals; ++k) values[k] = values[k - 1] * 10;
    }
};
inline constexpr WidePowersOfTen kWidePowersOfTen;

struct ScaledMagnitude {
    u128 scaled;          // P = m × 10^n
    int shift;            // s: |value| × 10^n = P / 2^s
    std::uint64_t whole;  // k = P >> s
    u128 remainder;       // r = P − k × 2^s
};

// |value| × 10^decimals as an exact fixed-point number, or false when it lies
// outside the range the fast path covers (zero, subnormal, too large or too small).
inline bool Scale(double value, int decimals, ScaledMagnitude& out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    if (biasedExponent == 0 || biasedExponent > 1075) return false;  // zero, subnormal, ≥ 2^53, not finite
    if (decimals < 0 || decimals > kMaxDecimals) return false;
    const int shift = 1075 - biasedExponent;
    if (shift > kMaxShift) return false;
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const u128 scaled = static_cast<u128>(mantissa) * kWidePowersOfTen.values[decimals];
    const u128 whole = scaled >> shift;
    if (whole >= kLimit) return false;
    out.scaled = scaled;
    out.shift = shift;
    out.whole = static_cast<std::uint64_t>(whole);
    out.remainder = scaled - (whole << shift);
    return true;
}

// Half a unit of the 17th significant digit of y, in units of 2^-s, is below y × 2^-54.
inline u128 Margin(const ScaledMagnitude& m) { return (m.scaled >> 54) + 1; }

// d with 10^-d the unit of the 17th significant digit of y, where y lies in [k, k + 1)
// and, when k is 0, in [0.1, 1).
inline int UnitPower(std::uint64_t whole) {
    int decade = -1;
    while (decade < 18 && whole >= kIntegerPowersOfTen[decade + 1]) ++decade;
    return 16 - decade;
}

// Whether the 17-digit form of y reaches `whole` + 1/2 (halfway) or `whole` + 1
// from a y that lies within the margin below it: 10^d × 2 × distance ≤ 2^s, with
// distance the gap to that point in units of 2^-s (doubled for the half point).
inline bool SeventeenDigitsReach(const ScaledMagnitude& m, u128 doubledDistance) {
    return doubledDistance * kIntegerPowersOfTen[UnitPower(m.whole)] <= (static_cast<u128>(1) << m.shift);
}

inline double Finish(double value, std::uint64_t result, int decimals) {
    const double magnitude = static_cast<double>(result) / kPowersOfTen[decimals];
    return std::copysign(magnitude, value);
}

// |value| rounded at the `decimals`-th decimal, halves away from zero, as its
// 17-digit text rounds, in units of 10^-decimals: the digits the fixed-point
// text shows. False when the exact path has to decide.
inline bool RoundedUnits(double value, int decimals, std::uint64_t& units) {
    ScaledMagnitude m;
    if (!Scale(value, decimals, m)) return false;
    bool up = false;
    if (m.shift > 0) {
        const u128 half = static_cast<u128>(1) << (m.shift - 1);
        if (m.remainder >= half) {
            up = true;
        } else if (m.remainder + Margin(m) >= half) {
            up = SeventeenDigitsReach(m, (half - m.remainder) << 1);
        }
    }
    units = m.whole + (up ? 1 : 0);
    return true;
}

// `value` rounded at the `decimals`-th decimal, halves away from zero, as its
// 17-digit text rounds; false when the exact path has to decide.
inline bool RoundN(double value, int decimals, double& result) {
    std::uint64_t units = 0;
    if (!RoundedUnits(value, decimals, units)) return false;
    result = Finish(value, units, decimals);
    return true;
}

// `value` cut toward zero after the third decimal, as its 17-digit text cuts; false
// when the exact path has to decide.
inline bool Trunc3(double value, double& result) {
    ScaledMagnitude m;
    if (!Scale(value, 3, m)) return false;
    const u128 one = static_cast<u128>(1) << m.shift;
    const u128 distance = one - m.remainder;
    const bool up = distance <= Margin(m) && SeventeenDigitsReach(m, distance << 1);
    result = Finish(value, m.whole + (up ? 1 : 0), 3);
    return true;
}

}  // namespace rounding::fast
