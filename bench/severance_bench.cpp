// One severance calculation (two engine runs) and showing one result.
#include <benchmark/benchmark.h>

#include "amount_text.h"
#include "severance_calc.h"
#include "string_field.h"

namespace {

// 2005, class I, church 9 %, 52000 euro wage, 150000 euro severance, the
// one-fifth rule, 22 years of service at 60: the tax-free 11000 euro apply.
void BM_CalcSeverance(benchmark::State& state) {
    SeveranceInput in;
    in.wage = 52000;
    in.severance = 150000;
    in.serviceYears = 22;
    in.birthDay = 20;
    in.birthMonth = 5;
    in.birthYear = 1945;
    in.today = CalendarDate{2005, 7, 1};
    in.year = 2005;
    in.churchRate = 9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        SeveranceResult r = CalcSeverance(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CalcSeverance);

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
