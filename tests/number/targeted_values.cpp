#include "targeted_values.h"

#include <bit>
#include <cmath>

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

}  // namespace

RoundingProbe TargetedValues::Next() {
    switch (m_count++ % 8) {
    case 0:
    case 1:
    case 2: return NearHalfOrCut(true);
    case 3:
    case 4: return NearHalfOrCut(false);
    case 5: return WholeHalfOrCent();
    case 6: return (m_count & 8) ? DecadeEdge() : RandomMagnitude();
    default: return RandomBits();
    }
}

// The double `ulps` steps of the binary grid away from `value`, sign kept.
double TargetedValues::StepUlps(double value, int ulps) {
    const auto bits = std::bit_cast<std::int64_t>(std::fabs(value)) + ulps;
    if (bits < 0) return 0.0;
    return std::copysign(std::bit_cast<double>(bits), value);
}

// (k + 1/2) / 10^n or k / 10^n, nudged by up to 40 binary steps: the places where
// the 17-digit text decides between rounding up and down, or where a cut lands.
RoundingProbe TargetedValues::NearHalfOrCut(bool half) {
    const int decimals = Between(0, 8);
    const int totalDigits = Between(1, 16);
    const auto top = static_cast<std::uint64_t>(kPowersOfTen[totalDigits]);
    const std::uint64_t whole = std::uniform_int_distribution<std::uint64_t>(0, top - 1)(m_random);
    double point;
    if (half) {
        // 2k + 1 and 2 × 10^n are exact doubles for these ranges, so one division
        // gives the double nearest the half point.
        point = static_cast<double>(2 * whole + 1) / (2 * kPowersOfTen[decimals]);
    } else {
        point = static_cast<double>(whole) / kPowersOfTen[decimals];
    }
    if (point > 9.0e15) point = static_cast<double>(whole);
    const double value = StepUlps(point, Between(-40, 40));
    return {(m_random() & 1) ? -value : value, half ? decimals : (m_random() & 1 ? 3 : decimals)};
}

RoundingProbe TargetedValues::WholeHalfOrCent() {
    const double whole = static_cast<double>(m_random() % 100000000000ULL);
    double value = whole;
    switch (Between(0, 2)) {
    case 0: break;
    case 1: value = whole + 0.5; break;
    default: value = whole / 100; break;
    }
    return {(m_random() & 1) ? -value : value, Between(0, 4)};
}

RoundingProbe TargetedValues::DecadeEdge() {
    const double edge = std::pow(10.0, Between(-12, 17));
    return {StepUlps(edge, Between(-40, 40)), Between(0, 22)};
}

// Any magnitude from 10^-25 to 10^20, for every decimal place the fast path knows.
RoundingProbe TargetedValues::RandomMagnitude() {
    const double exponent = std::uniform_real_distribution<double>(-25, 20)(m_random);
    const double value = std::pow(10.0, exponent);
    return {(m_random() & 1) ? -value : value, Between(0, 24)};
}

// Any bit pattern: subnormals, infinities and NaNs included.
RoundingProbe TargetedValues::RandomBits() { return {std::bit_cast<double>(m_random()), Between(-2, 30)}; }
