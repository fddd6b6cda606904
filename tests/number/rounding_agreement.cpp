#include "rounding_agreement.h"

#include <bit>
#include <cstdio>

#include "rounding.h"
#include "targeted_values.h"

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void Note(AgreementTally& tally, const char* what, double value, int decimals, double fast, double exact) {
    if (++tally.mismatches > 1) return;
    char text[160];
    std::snprintf(text, sizeof text, "%s(%.17g, %d): integer path %.17g, exact path %.17g", what, value,
                  decimals, fast, exact);
    tally.firstMismatch = text;
}

void NoteText(AgreementTally& tally, double value, int decimals, const std::string& fast,
              const std::string& exact) {
    if (++tally.mismatches > 1) return;
    tally.firstMismatch = "FormatFixed(" + std::to_string(value) + ", " + std::to_string(decimals) +
                          "): integer path " + fast + ", exact path " + exact;
}

}  // namespace

AgreementTally CompareRoundingPaths(std::uint64_t seed, long long probes) {
    AgreementTally tally;
    TargetedValues values(seed);
    for (; tally.probes < probes; ++tally.probes) {
        const RoundingProbe probe = values.Next();
        double fast = 0.0;
        const int decimals = probe.decimals < 0 ? 0 : probe.decimals;
        if (rounding::fast::RoundN(probe.value, decimals, fast)) {
            ++tally.fastDecided;
            const double exact = rounding::exact::RoundN(probe.value, decimals);
            if (!SameBits(fast, exact)) Note(tally, "RoundN", probe.value, decimals, fast, exact);
            // The text shows the same digits the rounded value holds.
            const std::string fastText = FormatFixed(probe.value, decimals);
            const std::string exactText = rounding::exact::FormatFixed(probe.value, decimals);
            if (fastText != exactText) NoteText(tally, probe.value, decimals, fastText, exactText);
        }
        if (rounding::fast::Trunc3(probe.value, fast)) {
            const double exact = rounding::exact::Trunc3(probe.value);
            if (!SameBits(fast, exact)) Note(tally, "Trunc3", probe.value, 3, fast, exact);
        }
    }
    return tally;
}
