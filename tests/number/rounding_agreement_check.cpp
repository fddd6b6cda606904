// The long agreement check of the integer and the exact rounding, run on demand:
//   rounding_agreement_check [probes] [seed]
// Runs in blocks of ten million probes with consecutive seeds and stops at the
// first disagreement (exit 1).
#include <cstdio>
#include <cstdlib>

#include "rounding_agreement.h"

int main(int argc, char** argv) {
    const long long probes = argc > 1 ? std::atoll(argv[1]) : 500'000'000LL;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    constexpr long long kBlock = 10'000'000;
    long long done = 0, decided = 0;
    for (unsigned long long block = 0; done < probes; ++block) {
        const long long size = probes - done < kBlock ? probes - done : kBlock;
        const AgreementTally tally = CompareRoundingPaths(seed * 1000003ULL + block, size);
        done += tally.probes;
        decided += tally.fastDecided;
        if (tally.mismatches > 0) {
            std::fprintf(stderr, "disagreement after %lld probes: %s\n", done, tally.firstMismatch.c_str());
            return 1;
        }
        std::fprintf(stderr, "%lld probes agree (%lld decided by the integer path)\n", done, decided);
    }
    std::printf("%lld probes, %lld decided by the integer path, no disagreement\n", done, decided);
    return 0;
}
