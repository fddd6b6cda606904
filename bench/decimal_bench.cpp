// The exact decimal type on a sequence shaped like one wage-tax flow chart run
// (yearly wage from the pay period, allowances, insurance shares at rates such
// as 0.0765, the tariff zone polynomial, solidarity surcharge, back to the pay
// period), against the same sequence in plain double arithmetic. Compare the two
// figures of one run: BM_ChartSequenceDecimal / BM_ChartSequenceDouble.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "big_decimal.h"

namespace {

constexpr int kOperationsPerSequence = 40;  // counted in ChartSequence below, zone branch taken

struct Input {
    std::int64_t wageCents;  // pay of the period in cents
    std::int64_t pensionCents;
    std::int64_t healthAdditionPercentTimes100;  // e.g. 170 for 1.70 %
};

std::vector<Input> MakeInputs() {
    std::mt19937_64 random(2026);
    std::vector<Input> inputs(256);
    for (Input& input : inputs) {
        input.wageCents = std::uniform_int_distribution<std::int64_t>(50000, 1500000)(random);
        input.pensionCents =
            random() % 4 == 0 ? std::uniform_int_distribution<std::int64_t>(0, 300000)(random) : 0;
        input.healthAdditionPercentTimes100 = std::uniform_int_distribution<std::int64_t>(90, 290)(random);
    }
    return inputs;
}

// The chart's constants, as generated code holds them.
struct DecimalConstants {
    BigDecimal zero = BigDecimal::ZERO;
    BigDecimal two = BigDecimal::FromLong(2);
    BigDecimal twelve = BigDecimal::FromLong(12);
    BigDecimal hundred = BigDecimal::FromLong(100);
    BigDecimal tenThousand = BigDecimal::FromLong(10000);
    BigDecimal pensionRate = BigDecimal::ValueOf(0.093);
    BigDecimal healthBase = BigDecimal::ValueOf(0.07);
    BigDecimal careRate = BigDecimal::ValueOf(0.0065 + 0.07);
    BigDecimal ceiling = BigDecimal::ValueOf(62100.0);
    BigDecimal pensionAllowanceRate = BigDecimal::ValueOf(0.144);
    BigDecimal pensionAllowanceMax = BigDecimal::FromLong(1080);
    BigDecimal lumpSum = BigDecimal::FromLong(1230);
    BigDecimal basicAllowance = BigDecimal::FromLong(11604);
    BigDecimal zoneFactor = BigDecimal::ValueOf(922.98);
    BigDecimal zoneBase = BigDecimal::FromLong(1400);
    BigDecimal surchargeRate = BigDecimal::ValueOf(5.5);
};

BigDecimal Min(const BigDecimal& a, const BigDecimal& b) { return a.compareTo(b) <= 0 ? a : b; }

BigDecimal ChartSequence(const Input& input, const DecimalConstants& c) {
    constexpr auto down = RoundingMode::Down;
    constexpr auto up = RoundingMode::Up;
    const BigDecimal wage = BigDecimal::FromLong(input.wageCents);
    const BigDecimal pension = BigDecimal::FromLong(input.pensionCents);
    const BigDecimal kvz = BigDecimal(input.healthAdditionPercentTimes100, 2);
    // yearly amounts in euro: 2 multiply, 2 divide
    const BigDecimal yearlyWage = wage.multiply(c.twelve).divide(c.hundred, 2, down);
    const BigDecimal yearlyPension = pension.multiply(c.twelve).divide(c.hundred, 2, down);
    // pension allowance: 4 ops + compare
    BigDecimal allowance = yearlyPension.multiply(c.pensionAllowanceRate).setScale(0, up);
    allowance = Min(allowance, c.pensionAllowanceMax);
    const BigDecimal wageAfter = yearlyWage.subtract(allowance).subtract(c.lumpSum);  // 2
    // insurance shares: exact divides and rates, 13 ops
    const BigDecimal capped = Min(yearlyWage, c.ceiling);
    const BigDecimal healthRate = kvz.divide(c.two).divide(c.hundred).add(c.healthBase);
    const BigDecimal pensionShare = capped.multiply(c.pensionRate).setScale(2, down);
    const BigDecimal healthShare = capped.multiply(healthRate).setScale(2, down);
    const BigDecimal careShare = capped.multiply(c.careRate).setScale(2, down);
    const BigDecimal provision = pensionShare.add(healthShare).add(careShare).setScale(0, up);
    // taxable income and the tariff zone: 12 ops + 2 compares
    BigDecimal taxable = wageAfter.subtract(provision).setScale(0, down);
    if (taxable.compareTo(c.zero) < 0) taxable = c.zero;
    BigDecimal tax = c.zero;
    if (taxable.compareTo(c.basicAllowance) > 0) {
        const BigDecimal y = taxable.subtract(c.basicAllowance).divide(c.tenThousand, 6, down);
        const BigDecimal rw = y.multiply(c.zoneFactor).add(c.zoneBase);
        tax = rw.multiply(y).setScale(0, down);
    }
    // surcharge and the pay period: 6 ops
    const BigDecimal surcharge = tax.multiply(c.surchargeRate).divide(c.hundred).setScale(2, down);
    const BigDecimal periodTax = tax.multiply(c.hundred).divide(c.twelve, 0, down);
    return periodTax.add(surcharge.multiply(c.hundred).divide(c.twelve, 0, down));
}

double ChartSequenceDouble(const Input& input) {
    const auto down = [](double value, double factor) { return std::trunc(value * factor) / factor; };
    const auto up = [](double value, double factor) {
        const double scaled = value * factor;
        return (scaled < 0 ? std::floor(scaled) : std::ceil(scaled)) / factor;
    };
    const double wage = static_cast<double>(input.wageCents);
    const double pension = static_cast<double>(input.pensionCents);
    const double kvz = static_cast<double>(input.healthAdditionPercentTimes100) / 100;
    const double yearlyWage = down(wage * 12 / 100, 100);
    const double yearlyPension = down(pension * 12 / 100, 100);
    double allowance = up(yearlyPension * 0.144, 1);
    allowance = allowance <= 1080 ? allowance : 1080;
    const double wageAfter = yearlyWage - allowance - 1230;
    const double capped = yearlyWage <= 62100 ? yearlyWage : 62100;
    const double healthRate = kvz / 2 / 100 + 0.07;
    const double pensionShare = down(capped * 0.093, 100);
    const double healthShare = down(capped * healthRate, 100);
    const double careShare = down(capped * (0.0065 + 0.07), 100);
    const double provision = up(pensionShare + healthShare + careShare, 1);
    double taxable = down(wageAfter - provision, 1);
    if (taxable < 0) taxable = 0;
    double tax = 0;
    if (taxable > 11604) {
        const double y = down((taxable - 11604) / 10000, 1e6);
        const double rw = y * 922.98 + 1400;
        tax = down(rw * y, 1);
    }
    const double surcharge = down(tax * 5.5 / 100, 100);
    const double periodTax = down(tax * 100 / 12, 1);
    return periodTax + down(surcharge * 100 / 12, 1);
}

void BM_ChartSequenceDecimal(benchmark::State& state) {
    const std::vector<Input> inputs = MakeInputs();
    const DecimalConstants constants;
    std::size_t next = 0;
    for (auto _ : state) {
        const Input& input = inputs[next++ % inputs.size()];
        benchmark::DoNotOptimize(input);
        BigDecimal result = ChartSequence(input, constants);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kOperationsPerSequence);
}
BENCHMARK(BM_ChartSequenceDecimal);

void BM_ChartSequenceDouble(benchmark::State& state) {
    const std::vector<Input> inputs = MakeInputs();
    std::size_t next = 0;
    for (auto _ : state) {
        const Input& input = inputs[next++ % inputs.size()];
        benchmark::DoNotOptimize(input);
        double result = ChartSequenceDouble(input);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kOperationsPerSequence);
}
BENCHMARK(BM_ChartSequenceDouble);

// BigDecimal.valueOf of a double variable: the shortest text, then the decimal.
void BM_ValueOfDouble(benchmark::State& state) {
    double value = 0.0065 + 0.07;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        BigDecimal result = BigDecimal::ValueOf(value);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ValueOfDouble);

// A result written as a JSON number.
void BM_AppendPlainString(benchmark::State& state) {
    const BigDecimal value(-123456789, 2);
    std::string out;
    for (auto _ : state) {
        out.clear();
        value.AppendPlainString(out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_AppendPlainString);

}  // namespace
