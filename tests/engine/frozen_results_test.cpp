// The engine's results on a large seeded set of random inputs, frozen as one hash
// per rule year of every output double's bits. Any changed bit of any result (a
// reordered sum, a constant that is not quite the old one, a branch taken in
// another year) changes the hash. A deliberate change of the rules updates the
// hashes below together with the change that explains it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "engine_fixture.h"

namespace {

// splitmix64: a fixed sequence on every platform, unlike the standard library's
// distributions.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Percent(int p) { return Below(100) < p; }

    // Cents up to `euro` euro; now and then a fraction of a cent or a negative amount.
    double Cents(int euro) {
        double cents = static_cast<double>(Below(euro + 1)) * 100 + Below(100);
        if (Percent(5)) cents += Below(1000) / 1000.0;
        if (Percent(2)) cents = -cents;
        return cents;
    }
    // An annual wage in one of the tariff's regions, mostly where the zones lie.
    double AnnualWageCents() {
        static constexpr int kTop[] = {9000, 16000, 60000, 120000, 400000, 3000000};
        return Cents(kTop[Below(6)]);
    }

private:
    std::uint64_t state_;
};

double ToPayPeriod(double annualCents, int payPeriod) {
    static constexpr double kPeriodsPerYear[] = {1, 1, 12, 360.0 / 7, 360};
    return static_cast<double>(static_cast<std::int64_t>(annualCents / kPeriodsPerYear[payPeriod]));
}

// One random calculation of the given year: every pay period and tax class, with
// and without pensions, age relief, allowances on the tax card, children, church
// membership, other payments, pay for several years, capital payments and death
// benefits, and allowances large enough to use up the ordinary wage.
CSteuerBerechnung RandomCase(int year, Draws& draw) {
    CSteuerBerechnung engine;
    engine.Year = year;
    engine.TableStep = draw.Percent(90) ? 36 : 1 + draw.Below(100);
    CInputParms& in = engine.Input;
    in.LZZ = 1 + draw.Below(4);
    in.STKL = 1 + draw.Below(6);
    in.R = draw.Percent(50) ? 1 + draw.Below(9) : 0;
    in.KRV = draw.Percent(30);
    in.ALTER1 = draw.Percent(30);
    in.ZKF = draw.Percent(50) ? draw.Below(61) / 10.0 : 0;

    const double annualWage = draw.AnnualWageCents();
    in.RE4 = ToPayPeriod(annualWage, in.LZZ);
    if (draw.Percent(20)) in.WFUNDF = ToPayPeriod(draw.Cents(20000), in.LZZ);
    if (draw.Percent(15)) in.HINZUR = ToPayPeriod(draw.Cents(20000), in.LZZ);

    if (draw.Percent(40)) {
        in.VBEZ = draw.Percent(30) ? in.RE4 : ToPayPeriod(draw.Cents(60000), in.LZZ);
        in.VBEZM = draw.Cents(8000);
        in.ZMVB = 1 + draw.Below(12);
        if (draw.Percent(20)) in.VBEZS = draw.Cents(30000);
        in.VJAHR = 1999 + draw.Below(48);
        in.JVBEZ = draw.Percent(50) ? in.VBEZM * in.ZMVB : draw.Cents(60000);
    }
    if (in.ALTER1) in.AJAHR = 1999 + draw.Below(48);

    if (draw.Percent(60)) {
        in.JRE4 = draw.Percent(50) ? annualWage : draw.AnnualWageCents();
        if (draw.Percent(50)) in.SONSTB = draw.Cents(draw.Percent(50) ? 5000 : 200000);
        if (in.SONSTB > 0 && draw.Percent(30)) in.VBS = draw.Cents(5000);
        if (draw.Percent(50)) in.VMT = draw.Cents(draw.Percent(50) ? 20000 : 500000);
        if (draw.Percent(15)) in.VKAPA = draw.Cents(100000);
        if (draw.Percent(10)) in.STERBE = draw.Cents(10000);
        if (draw.Percent(25)) in.JFREIB = draw.Cents(draw.Percent(50) ? 5000 : 100000);
        if (draw.Percent(15)) in.JHINZU = draw.Cents(10000);
    }
    return engine;
}

// FNV-1a over the bytes of every output double, so -0 and +0 differ too.
class BitHash {
public:
    void Add(double value) {
        std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        for (int byte = 0; byte < 8; ++byte, bits >>= 8) {
            hash_ = (hash_ ^ (bits & 0xFF)) * 0x100000001B3u;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

constexpr int kCasesPerYear = 65536;

struct FrozenYear {
    int year;
    std::uint64_t seed;
    std::uint64_t hash;  // of the results as the engine gave them when they were frozen
};

const FrozenYear kFrozenYears[] = {
    {2002, 2002, 0xb81fc778f0e2273d},
    {2004, 2004, 0xc19d71f0ee5a83b3},
    {2005, 2005, 0x6c9adf8f3997ce77},
    {2006, 2006, 0x9202e1bed4d7fc9e},
};

void PrintTo(const FrozenYear& frozen, std::ostream* out) { *out << frozen.year; }

class FrozenResults : public testing::TestWithParam<FrozenYear> {};

TEST_P(FrozenResults, EveryOutputBitAsFrozen) {
    const FrozenYear& frozen = GetParam();
    Draws draw(frozen.seed);
    BitHash hash;
    for (int i = 0; i < kCasesPerYear; ++i) {
        CSteuerBerechnung engine = RandomCase(frozen.year, draw);
        engine.Berechne();
        const COutputParms& out = engine.Output;
        for (double value :
             {out.BK, out.BKS, out.BKV, out.LSTLZZ, out.SOLZLZZ, out.SOLZS, out.SOLZV, out.STS, out.STV}) {
            hash.Add(value);
        }
    }
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash.Value()));
    EXPECT_EQ(hash.Value(), frozen.hash) << "the results of " << frozen.year << " changed: hash " << text;
}

INSTANTIATE_TEST_SUITE_P(Years, FrozenResults, testing::ValuesIn(kFrozenYears),
                         [](const auto& info) { return std::to_string(info.param.year); });

}  // namespace
