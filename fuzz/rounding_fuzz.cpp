// The integer rounding against the exact decimal expansion: both must give the
// same double, bit for bit, for every value and decimal place.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_input.h"
#include "rounding.h"

namespace {

void Check(bool same, const char* what, double value, int decimals, double fast, double exact) {
    if (same) return;
    std::fprintf(stderr, "%s(%.17g, %d): integer path %.17g, exact path %.17g\n", what, value, decimals, fast,
                 exact);
    std::abort();
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int decimals = input.Choice(26);
    do {
        // Raw bit patterns, and values one to a few steps of the binary grid off
        // a decimal point, where the two roundings are hardest to tell apart.
        double value = std::bit_cast<double>(input.Bits64());
        if (input.Flag()) {
            const double point = static_cast<double>(input.Int32()) /
                                 rounding::fast::kPowersOfTen[decimals > 22 ? 22 : decimals];
            value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(point) +
                                          static_cast<std::int8_t>(input.Byte()));
        }
        double fast = 0.0;
        if (rounding::fast::RoundN(value, decimals, fast)) {
            const double exact = rounding::exact::RoundN(value, decimals);
            Check(SameBits(fast, exact), "RoundN", value, decimals, fast, exact);
        }
        if (rounding::fast::Trunc3(value, fast)) {
            const double exact = rounding::exact::Trunc3(value);
            Check(SameBits(fast, exact), "Trunc3", value, 3, fast, exact);
        }
        // The public helpers take either path; they must agree with the exact one.
        const double either = RoundN(value, decimals);
        const double exact = rounding::exact::RoundN(value, decimals);
        Check(SameBits(either, exact), "RoundN", value, decimals, either, exact);
    } while (input.Byte() != 0);
    return 0;
}
