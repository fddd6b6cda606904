#pragma once

#include <cstdint>
#include <random>

// Doubles paired with a decimal place, chosen where rounding at that place is
// hardest: around every half and cut point, at decade edges, on whole numbers,
// halves and cents, plus random magnitudes and random bit patterns. The integer
// and the exact rounding of each must agree.
struct RoundingProbe {
    double value;
    int decimals;
};

class TargetedValues {
public:
    explicit TargetedValues(std::uint64_t seed) : m_random(seed) {}
    RoundingProbe Next();

private:
    RoundingProbe NearHalfOrCut(bool half);
    RoundingProbe WholeHalfOrCent();
    RoundingProbe DecadeEdge();
    RoundingProbe RandomMagnitude();
    RoundingProbe RandomBits();

    double StepUlps(double value, int ulps);
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937_64 m_random;
    std::uint64_t m_count = 0;
};
