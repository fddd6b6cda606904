// The income-tax notes' worked example of the one-fifth rule (H 34.2 EStH,
// "Berechnungsbeispiele", Beispiel 1: a married couple assessed jointly, taxable
// income 47,150 euro without a compensation of 25,000 euro), run through the
// severance calculation itself rather than through the tariff alone.
//
// The calculation starts from a gross wage, so each row gives the wage whose
// taxable income in tax class III is exactly 47,150 euro: someone not insured
// (no pension or statutory health contributions, no private premium) keeps the
// minimum provision lump sum, which is 3,000 euro in class III at these wages;
// with the employee lump sum of the year and the special-expenses lump sum of
// 36 euro the wage is 47,150 + lump sum + 36 + 3,000. The published figures
// are the tax on the remaining income, and five times the difference to the
// tax with one fifth of the compensation.

#include <gtest/gtest.h>

#include <string>

#include "severance_calc.h"
#include "severance_person.h"

namespace {

struct CalculatedExample {
    const char* edition;
    int year;
    double wage;                  // euro: taxable income 47,150 in class III
    double taxOnRemainingIncome;  // published, euro
    double taxOnSeverance;        // published: five times the difference, euro
};

const CalculatedExample kCalculatedExamples[] = {
    // Edition with the 2020 tariff (employee lump sum 1,000).
    {"2020", 2020, 51186, 6626, 7090},
    // EStH 2022, on the tariff as raised during 2022 (employee lump sum 1,200):
    // the December chart of 2022.
    {"2022", 2022, 51386, 6192, 7020},
    // EStH 2025 (employee lump sum 1,230).
    {"2025", 2025, 51416, 5102, 6640},
};

class PublishedExampleCalc : public testing::TestWithParam<CalculatedExample> {};

TEST_P(PublishedExampleCalc, TheOneFifthRuleGivesThePublishedTax) {
    const CalculatedExample& example = GetParam();
    const SeveranceInput input = SeverancePerson()
                                     .Year(example.year)
                                     .TaxClass(3)
                                     .Insured(false)
                                     .Wage(example.wage)
                                     .Severance(25000)
                                     .Born(1, 1, 1980)
                                     .Today(CalendarDate{2026, 12, 17})
                                     .FullTaxation(false);

    const SeveranceResult result = CalcSeverance(input);
    ASSERT_TRUE(result.computed);
    EXPECT_EQ(result.wageRun.chart.working.ZVE.doubleValue(), 47150.0);
    EXPECT_EQ(result.wageRun.wageTax, example.taxOnRemainingIncome);
    EXPECT_EQ(result.wageTax, example.taxOnSeverance);
}

INSTANTIATE_TEST_SUITE_P(IncomeTaxNotes, PublishedExampleCalc, testing::ValuesIn(kCalculatedExamples),
                         [](const testing::TestParamInfo<CalculatedExample>& info) {
                             return std::string("Edition") + info.param.edition;
                         });

}  // namespace
