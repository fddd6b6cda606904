// Worked examples of the one-fifth rule that the tax administration publishes
// for the income-tax assessment, reproduced with the income-tax tariff of the
// year as the ministry's flow chart of that year computes it. Each row names
// where it is published and asserts every figure printed there, to the euro.
//
// The one-fifth rule on a severance in the assessment: the tax on the remaining
// taxable income (without the severance), the tax on that income plus one fifth
// of the severance, five times their difference as the tax on the severance,
// and that added to the tax on the remaining income.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "charts.h"

namespace {

// Euro amounts as published.
struct Figures {
    std::int64_t taxOnRemainingIncome;
    std::int64_t taxWithOneFifth;
    std::int64_t difference;
    std::int64_t taxOnSeverance;  // five times the difference
    std::int64_t totalTax;
};

struct PublishedExample {
    const char* name;
    // The chart whose tariff the published figures follow, and the two lump
    // sums it takes off a wage before the tariff in tax class III: the
    // employee lump sum and the special-expenses lump sum (euro).
    const char* variant;
    std::int64_t wageLumpSums;
    bool jointAssessment;          // splitting tariff (class III), else the basic tariff (class I)
    std::int64_t remainingIncome;  // taxable income without the severance, euro
    std::int64_t severance;        // euro
    Figures published;
};

void PrintTo(const PublishedExample& example, std::ostream* out) { *out << example.name; }

const PublishedExample kExamples[] = {
    // Income-tax notes (Einkommensteuer-Hinweise) H 34.2, "Berechnungsbeispiele",
    // Beispiel 1 "Berechnung der Einkommensteuer nach § 34 Abs. 1 EStG": a married
    // couple assessed jointly; business income 45,000, rental income 5,350 plus a
    // compensation (Entschädigung, § 34 Abs. 2 Nr. 2 EStG) of 25,000, special
    // expenses 3,200; taxable income 72,150, of which 47,150 remain without the
    // compensation. The edition kept at
    // https://www.deubner-steuern.de/produkte/steufaz/doc/h-342-esthb2011-hinweise-855036
    // (filed there under the 2011 notes, but its figures are those of the 2020
    // tariff: the notes restate the example with each edition's tariff).
    {"IncomeTaxNotes_H34_2_Example1_Tariff2020",
     "2020",
     1000 + 36,
     true,
     47150,
     25000,
     {6626, 8044, 1418, 7090, 13716}},
    // The same example in the 2022 income-tax notes (EStH 2022, H 34.2, Beispiel 1),
    // https://www.deubner-steuern.de/produkte/steufaz/doc/h-342-esthb2022-hinweise-1168930:
    // its figures follow the 2022 tariff as raised during the year (basic
    // allowance 10,347), which the chart of May 2022 carries.
    {"IncomeTaxNotes2022_H34_2_Example1",
     "2022-Mai",
     1200 + 36,
     true,
     47150,
     25000,
     {6192, 7596, 1404, 7020, 13212}},
};

// The chart's annual income tax (euro) on a given taxable income: an annual
// run (LZZ 1) without a wage, the income given as an amount added to the wage
// (LZZHINZU) together with the lump sums that the chart takes off again. With
// no wage there is no provision lump sum, so the tariff sees exactly the income.
// Class III taxes half the income and doubles the tax (splitting).
std::int64_t IncomeTax(const charts::ChartInfo& chart, const PublishedExample& example, std::int64_t income) {
    charts::ChartInput input = charts::DefaultChartInput(chart);
    input.LZZ = 1;
    input.STKL = example.jointAssessment ? 3 : 1;
    input.LZZHINZU = BigDecimal::FromLong((income + example.wageLumpSums) * 100);
    charts::ChartOutput output;
    chart.run(input, output);
    const BigDecimal euro = output.LSTLZZ.divide(BigDecimal::FromLong(100));
    EXPECT_EQ(euro.setScale(0, RoundingMode::Down).compareTo(euro), 0)
        << "the annual tax of " << income << " euro is " << output.LSTLZZ.toPlainString() << " cents";
    return euro.longValue();
}

class PublishedExampleTest : public testing::TestWithParam<PublishedExample> {};

TEST_P(PublishedExampleTest, OneFifthRuleGivesThePublishedFigures) {
    const PublishedExample& example = GetParam();
    const charts::ChartInfo* chart = charts::FindChart(example.variant);
    ASSERT_NE(chart, nullptr) << example.variant;
    ASSERT_EQ(example.severance % 5, 0) << "one fifth of the severance in whole euro";

    Figures reproduced{};
    reproduced.taxOnRemainingIncome = IncomeTax(*chart, example, example.remainingIncome);
    reproduced.taxWithOneFifth = IncomeTax(*chart, example, example.remainingIncome + example.severance / 5);
    reproduced.difference = reproduced.taxWithOneFifth - reproduced.taxOnRemainingIncome;
    reproduced.taxOnSeverance = 5 * reproduced.difference;
    reproduced.totalTax = reproduced.taxOnRemainingIncome + reproduced.taxOnSeverance;

    const Figures& published = example.published;
    EXPECT_EQ(reproduced.taxOnRemainingIncome, published.taxOnRemainingIncome);
    EXPECT_EQ(reproduced.taxWithOneFifth, published.taxWithOneFifth);
    EXPECT_EQ(reproduced.difference, published.difference);
    EXPECT_EQ(reproduced.taxOnSeverance, published.taxOnSeverance);
    EXPECT_EQ(reproduced.totalTax, published.totalTax);
}

INSTANTIATE_TEST_SUITE_P(Assessment, PublishedExampleTest, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
