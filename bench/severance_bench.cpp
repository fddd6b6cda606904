// One severance calculation (two engine runs in a tariff year, two flow-chart
// runs in a chart year), the employer's withholding, and showing one result.
#include <benchmark/benchmark.h>

#include "amount_text.h"
#include "severance_calc.h"
#include "severance_person.h"
#include "string_field.h"

namespace {

// Class I, church 9 %, 52000 euro wage, 150000 euro severance, the one-fifth
// rule, 22 years of service, 60 years old, paid in `year`.
SeverancePerson PersonOfSixty(int year) {
    return SeverancePerson()
        .Wage(52000)
        .Severance(150000)
        .ServiceYears(22)
        .Born(20, 5, year - 60)
        .Today(CalendarDate{year, 7, 1})
        .Year(year)
        .ChurchRate(9);
}

// 2005: the tax-free 11000 euro apply.
void BM_CalcSeverance(benchmark::State& state) {
    SeveranceInput in = PersonOfSixty(2005);
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        SeveranceResult r = CalcSeverance(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CalcSeverance);

// The same person with the severance paid in a chart year: 2007, 2015 (the
// December variant), 2024 (the December variant, which computes twice) and
// 2026; insured, church 9 %, one child allowance.
SeveranceInput ChartYearInput(int year) { return PersonOfSixty(year).Insured().Children(1); }

void BM_CalcSeveranceChartYear(benchmark::State& state) {
    const SeveranceInput in = ChartYearInput(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SeveranceResult r = CalcSeverance(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CalcSeveranceChartYear)->Arg(2007)->Arg(2015)->Arg(2024)->Arg(2026);

// The withholding on the severance beside the estimate (one more chart run).
void BM_SeveranceWithholding(benchmark::State& state) {
    const SeveranceInput in = ChartYearInput(static_cast<int>(state.range(0)));
    const SeveranceResult r = CalcSeverance(in);
    for (auto _ : state) {
        auto withheld = SeveranceWithholding(in, r);
        benchmark::DoNotOptimize(withheld);
    }
}
BENCHMARK(BM_SeveranceWithholding)->Arg(2024)->Arg(2026);

// A net severance as the dialog shows it: "123.456,79".
void BM_SetEditDouble(benchmark::State& state) {
    StringField field;
    double value = 123456.785;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        SetEditDouble(value, 2, field, true);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK(BM_SetEditDouble);

}  // namespace
