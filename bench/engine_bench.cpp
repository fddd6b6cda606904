#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "mixed_wage_set.h"
#include "rounding.h"
#include "steuer_berechnung.h"

namespace {

CSteuerBerechnung PlainAnnualWage() {
    CSteuerBerechnung engine;
    engine.Year = 2006;
    engine.TableStep = 36;
    engine.Input.LZZ = 1;
    engine.Input.STKL = 1;
    engine.Input.R = 1;
    engine.Input.RE4 = 4500000;
    return engine;
}

// Every year, classes I to VI, pay periods 1 to 4, with and without pensions,
// age relief and other payments.
std::vector<CSteuerBerechnung> MixedSet() {
    static constexpr int kYears[] = {2002, 2004, 2005, 2006};
    return MixedWageSet(kYears, false);
}

void BM_BerechnePlainAnnualWage(benchmark::State& state) {
    const CSteuerBerechnung prototype = PlainAnnualWage();
    for (auto _ : state) {
        CSteuerBerechnung engine = prototype;
        engine.Berechne();
        benchmark::DoNotOptimize(engine.Output.LSTLZZ);
    }
}
BENCHMARK(BM_BerechnePlainAnnualWage);

void BM_BerechneMixedSet(benchmark::State& state) {
    const std::vector<CSteuerBerechnung> set = MixedSet();
    std::size_t next = 0;
    for (auto _ : state) {
        CSteuerBerechnung engine = set[next];
        next = next + 1 == set.size() ? 0 : next + 1;
        engine.Berechne();
        benchmark::DoNotOptimize(engine.Output.STV);
    }
}
BENCHMARK(BM_BerechneMixedSet);

void BM_RoundN(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundN(value, 2));
        value += 0.37;
    }
}
BENCHMARK(BM_RoundN);

// Round0 beside the C library's round on the same values in the same run: the
// ratio of the two says what the 17-digit rounding costs over plain rounding.
template <typename Round>
void RoundSmallFractions(benchmark::State& state, Round round) {
    double value = 0.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(round(value));
        value += 1.5;
    }
}

void BM_Round0SmallFraction(benchmark::State& state) {
    RoundSmallFractions(state, [](double value) { return Round0(value); });
}
BENCHMARK(BM_Round0SmallFraction);

void BM_StdRoundSmallFraction(benchmark::State& state) {
    RoundSmallFractions(state, [](double value) { return std::round(value); });
}
BENCHMARK(BM_StdRoundSmallFraction);

// Trunc3 on the tariff's own kind of argument, a taxable income in units of ten thousand.
void BM_Trunc3(benchmark::State& state) {
    double value = 0.1234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Trunc3(value));
        value += 0.0731;
    }
}
BENCHMARK(BM_Trunc3);

}  // namespace
