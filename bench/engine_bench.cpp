#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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
    std::vector<CSteuerBerechnung> set;
    const int years[] = {2002, 2004, 2005, 2006};
    const double periodDivisor[] = {1, 1, 12, 52, 360};
    int variant = 0;
    for (int year : years) {
        for (int taxClass = 1; taxClass <= 6; ++taxClass) {
            for (int payPeriod = 1; payPeriod <= 4; ++payPeriod) {
                for (int extras = 0; extras < 4; ++extras, ++variant) {
                    CSteuerBerechnung engine;
                    engine.Year = year;
                    engine.TableStep = 36;
                    auto& in = engine.Input;
                    in.LZZ = payPeriod;
                    in.STKL = taxClass;
                    in.R = variant % 2;
                    in.KRV = variant % 3 == 0;
                    in.ZKF = taxClass <= 4 ? variant % 3 : 0;
                    in.RE4 = (1500000.0 + 700000.0 * (variant % 13)) / periodDivisor[payPeriod];
                    if (extras & 1) {  // pensions and age relief
                        in.ALTER1 = true;
                        in.VBEZ = in.RE4 * 0.5;
                        in.VBEZM = 150000;
                        in.ZMVB = 12;
                        in.VJAHR = 2005;
                        in.AJAHR = 2006;
                        in.JVBEZ = 1800000;
                    }
                    if (extras & 2) {  // other payments and pay for several years
                        in.JRE4 = 1500000.0 + 700000.0 * (variant % 13);
                        in.SONSTB = 300000;
                        in.VMT = 1000000;
                    }
                    set.push_back(engine);
                }
            }
        }
    }
    return set;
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
