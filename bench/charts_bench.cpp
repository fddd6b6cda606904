// One 2006 calculation through the generated flow chart beside today's engine
// on the same inputs: a plain annual wage and the engine benchmark's mixed set
// (classes I to VI, pay periods 1 to 4, pensions and age relief, other payments
// and pay for several years).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "charts.h"
#include "mixed_wage_set.h"
#include "steuer_berechnung.h"

namespace {

std::vector<CSteuerBerechnung> MixedSet2006() {
    static constexpr int kYears[] = {2006};
    return MixedWageSet(kYears, true);
}

BigDecimal Cents(double cents) { return BigDecimal::FromLong(static_cast<std::int64_t>(cents)); }

charts::ChartInput ChartInputOf(const CInputParms& in, const charts::ChartInfo& chart) {
    charts::ChartInput input = charts::DefaultChartInput(chart);
    input.LZZ = in.LZZ;
    input.STKL = in.STKL;
    input.R = in.R;
    input.KRV = in.KRV ? 1 : 0;
    input.ZKF = BigDecimal::FromLong(static_cast<std::int64_t>(in.ZKF));
    input.RE4 = Cents(in.RE4);
    input.ALTER1 = in.ALTER1 ? 1 : 0;
    input.VBEZ = Cents(in.VBEZ);
    input.VBEZM = Cents(in.VBEZM);
    input.ZMVB = static_cast<std::int32_t>(in.ZMVB);
    input.VJAHR = in.VJAHR;
    input.AJAHR = in.AJAHR;
    input.JVBEZ = Cents(in.JVBEZ);
    input.JRE4 = Cents(in.JRE4);
    input.SONSTB = Cents(in.SONSTB);
    input.VMT = Cents(in.VMT);
    return input;
}

void BM_Engine2006MixedSet(benchmark::State& state) {
    const std::vector<CSteuerBerechnung> set = MixedSet2006();
    std::size_t next = 0;
    for (auto _ : state) {
        CSteuerBerechnung engine = set[next];
        next = next + 1 == set.size() ? 0 : next + 1;
        engine.Berechne();
        benchmark::DoNotOptimize(engine.Output.STV);
    }
}
BENCHMARK(BM_Engine2006MixedSet);

void BM_Chart2006MixedSet(benchmark::State& state) {
    const charts::ChartInfo& chart = *charts::FindChart("2006");
    std::vector<charts::ChartInput> set;
    for (const CSteuerBerechnung& engine : MixedSet2006()) set.push_back(ChartInputOf(engine.Input, chart));
    std::size_t next = 0;
    charts::ChartOutput output;
    for (auto _ : state) {
        chart.run(set[next], output);
        next = next + 1 == set.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(output.STV);
    }
}
BENCHMARK(BM_Chart2006MixedSet);

void BM_Chart2006PlainAnnualWage(benchmark::State& state) {
    const charts::ChartInfo& chart = *charts::FindChart("2006");
    charts::ChartInput input = charts::DefaultChartInput(chart);
    input.LZZ = 1;
    input.STKL = 1;
    input.R = 1;
    input.RE4 = BigDecimal::FromLong(4500000);
    charts::ChartOutput output;
    for (auto _ : state) {
        chart.run(input, output);
        benchmark::DoNotOptimize(output.LSTLZZ);
    }
}
BENCHMARK(BM_Chart2006PlainAnnualWage);

charts::ChartInput MonthlyWage2026(const charts::ChartInfo& chart) {
    charts::ChartInput input = charts::DefaultChartInput(chart);
    input.LZZ = 2;
    input.STKL = 3;
    input.R = 1;
    input.ZKF = BigDecimal(15, 1);
    input.KVZ = BigDecimal(290, 2);
    input.RE4 = BigDecimal::FromLong(456789);
    return input;
}

// The newest chart on a monthly wage with church tax and children, for scale.
void BM_Chart2026MonthlyWage(benchmark::State& state) {
    const charts::ChartInfo& chart = *charts::FindChart("2026");
    const charts::ChartInput input = MonthlyWage2026(chart);
    charts::ChartOutput output;
    for (auto _ : state) {
        chart.run(input, output);
        benchmark::DoNotOptimize(output.LSTLZZ);
    }
}
BENCHMARK(BM_Chart2026MonthlyWage);

// The same run handing back its working values, as a report of the steps asks.
void BM_Chart2026MonthlyWageWithWorkingValues(benchmark::State& state) {
    const charts::ChartInfo& chart = *charts::FindChart("2026");
    const charts::ChartInput input = MonthlyWage2026(chart);
    charts::ChartOutput output;
    charts::ChartWorkingValues values;
    for (auto _ : state) {
        chart.runWithWorkingValues(input, output, values);
        benchmark::DoNotOptimize(output.LSTLZZ);
        benchmark::DoNotOptimize(values.ZVE);
    }
}
BENCHMARK(BM_Chart2026MonthlyWageWithWorkingValues);

}  // namespace
