#pragma once

#include <cstdint>
#include <string>

// Runs the integer and the exact rounding side by side on targeted values and
// tallies where the integer path decided and where the two differ, in the
// rounded value and in the fixed-point text.
struct AgreementTally {
    long long probes = 0;
    long long fastDecided = 0;
    long long mismatches = 0;
    std::string firstMismatch;  // the value, the decimals and both results
};

AgreementTally CompareRoundingPaths(std::uint64_t seed, long long probes);
