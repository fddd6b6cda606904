// The tariff of every year from 2006 against the ministry's flow charts: each
// chart's own tariff method, run on every taxable income in one-euro steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charts.h"
#include "income_tax_tariff.h"

namespace {

using assessment::IncomeTaxTariff;

// Every income from 0 up to this is compared; the top zone starts below it in
// every year.
constexpr std::int64_t kEveryEuroUpTo = 300'000;
// Beyond: a few large incomes of the top zone.
constexpr std::int64_t kLargeIncomes[] = {400'001, 1'000'000, 12'345'679, 1'000'000'000'003};

std::int64_t ChartTariff(const charts::ChartInfo& chart, std::int64_t income, int shares = 1) {
    return chart.tariff(BigDecimal::FromLong(income), shares).longValue();
}

// The charts whose tariff is not the one the year's assessment applies, and what
// they carry instead. Every other chart carries the assessment tariff of its year.
struct Superseded {
    std::string_view variant;
    int tariffYear;  // the assessment tariff the chart carries, or 0 for none
};
constexpr Superseded kSuperseded[] = {
    // The first 2015 chart still has the 2014 tariff; the basic allowance raised
    // within 2015 for the whole year came with the December chart.
    {"2015-bis-Nov", 2014},
    // The 2022 and 2024 charts before the basic allowance was raised for the whole year.
    {"2022", 0},
    {"2024", 0},
};

const Superseded* SupersededEntry(std::string_view variant) {
    for (const Superseded& entry : kSuperseded) {
        if (entry.variant == variant) return &entry;
    }
    return nullptr;
}

class TariffAgainstChart : public testing::TestWithParam<std::string_view> {};

// A chart with the assessment tariff of a year gives that tariff's tax on every
// income; the charts of 2022 and 2024 before the raise give more on every income
// from the first euro they tax.
TEST_P(TariffAgainstChart, EveryEuro) {
    const charts::ChartInfo* found = charts::FindChart(GetParam());
    ASSERT_NE(found, nullptr);
    const charts::ChartInfo& chart = *found;
    const Superseded* superseded = SupersededEntry(chart.variant);
    const bool amendedLater = superseded != nullptr && superseded->tariffYear == 0;
    const int year = superseded != nullptr && !amendedLater ? superseded->tariffYear : chart.year;
    std::int64_t mismatches = 0;
    auto compare = [&](std::int64_t income) {
        const std::int64_t expected = ChartTariff(chart, income);
        const std::int64_t actual = IncomeTaxTariff(year, income);
        const bool agrees = !amendedLater   ? actual == expected
                            : expected == 0 ? actual == 0
                                            : actual < expected;
        if (!agrees && ++mismatches <= 10) {
            ADD_FAILURE() << chart.variant << " income " << income << ": tariff of " << year << " " << actual
                          << ", chart " << expected;
        }
    };
    for (std::int64_t income = 0; income <= kEveryEuroUpTo; ++income) compare(income);
    for (std::int64_t income : kLargeIncomes) compare(income);
    EXPECT_EQ(mismatches, 0);
}

// The December chart, which the severance calculation runs, always carries the
// assessment tariff of its year.
TEST(TariffAgainstCharts, TheDecemberChartOfEveryYearCarriesTheAssessmentTariff) {
    for (int year = 2006; year <= assessment::kLastTariffYear; ++year) {
        const charts::ChartInfo* december = charts::ChartForMonth(year, 12);
        ASSERT_NE(december, nullptr) << year;
        EXPECT_EQ(SupersededEntry(december->variant), nullptr) << december->variant;
    }
}

// The charts' splitting (KZTAB 2) taxes twice the tariff of the half, as § 32a
// Abs. 5 EStG does.
TEST(TariffAgainstCharts, SplittingAsTheChartsWithTwoShares) {
    for (int year = 2006; year <= assessment::kLastTariffYear; ++year) {
        const charts::ChartInfo& chart = *charts::ChartForMonth(year, 12);
        for (std::int64_t joint : {0LL, 20'000LL, 40'001LL, 80'000LL, 150'003LL, 600'000LL}) {
            EXPECT_EQ(assessment::SplittingTariff(year, joint), ChartTariff(chart, joint / 2, 2))
                << chart.variant << " joint income " << joint;
        }
    }
}

std::string VariantName(const testing::TestParamInfo<std::string_view>& info) {
    std::string name(info.param);
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryChart, TariffAgainstChart, testing::ValuesIn([] {
                             std::vector<std::string_view> variants;
                             for (const charts::ChartInfo& chart : charts::Charts())
                                 variants.push_back(chart.variant);
                             return variants;
                         }()),
                         VariantName);

}  // namespace
