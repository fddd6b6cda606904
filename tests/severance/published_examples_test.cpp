// Worked examples of the one-fifth rule that the tax administration publishes
// for the income-tax assessment, reproduced with the income-tax tariff of the
// year as the ministry's flow chart of that year computes it. Each row names
// where it is published and asserts every figure printed there, to the euro.
//
// The one-fifth rule on a severance in the assessment: the tax on the remaining
// taxable income (without the severance), the tax on that income plus one fifth
// of the severance, five times their difference as the tax on the severance,
// and that added to the tax on the remaining income. When the remaining income
// is negative (losses larger than the rest of the income), the whole taxable
// income is favoured: the tax is five times the tax on a fifth of it.
//
// Income that is itself tax-free but raises the rate (unemployment benefit and
// the like) enters each step through the special rate: the tariff's tax on the
// income plus that benefit, as a share of that sum cut to four places of a
// percent, applied to the income and cut to the euro. With a negative remaining
// income the benefit counts only as far as it exceeds the loss.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "charts.h"

namespace {

// Euro amounts as published. With a negative remaining income there is no tax
// on it (the example says the whole taxable income is favoured), and the tax
// "with one fifth" is the tax on a fifth of the taxable income.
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
    std::int64_t remainingIncome;  // taxable income without the severance, euro; may be negative
    std::int64_t severance;        // euro
    std::int64_t rateOnlyIncome;   // tax-free income that raises the rate, euro (0: none)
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
     0,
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
     0,
     {6192, 7596, 1404, 7020, 13212}},
    // The 2025 income-tax notes (EStH 2025, H 34.2, "Berechnungsbeispiele"), as
    // reproduced from the official handbook text in
    // https://github.com/juliangossen/wissensdatenbank-steuern/blob/main/Rechtsgebiete/Steuerrecht/Verwaltungsanweisungen/EStR/Stand_2026-09-09/EStR_2012.md
    // (section "H 34.2"). All four examples follow the 2025 tariff (basic
    // allowance 12,096; employee lump sum 1,230).
    // Beispiel 1: the same couple as above.
    {"IncomeTaxNotes2025_H34_2_Example1",
     "2025",
     1230 + 36,
     true,
     47150,
     25000,
     0,
     {5102, 6430, 1328, 6640, 11742}},
    // Beispiel 2, "bei negativem verbleibenden z.v.E.": a couple assessed jointly;
    // business profit 5,350 plus a gain on the sale of the business of 225,000,
    // rental loss 45,000, special expenses 3,200: taxable income 182,150, the
    // remaining income 182,150 - 225,000 = -42,850. A fifth of 182,150 is 36,430,
    // its tax 2,402, five times that 12,010.
    {"IncomeTaxNotes2025_H34_2_Example2_NegativeRemainingIncome",
     "2025",
     1230 + 36,
     true,
     -42850,
     225000,
     0,
     {0, 2402, 2402, 12010, 12010}},
    // Beispiel 3, with income under the progression proviso: a single person;
    // wages 10,000, rental income 60,000 plus a compensation of 30,000, special
    // expenses 3,200, unemployment benefit 20,000. Remaining income 66,800: the
    // basic tariff on 86,800 is 25,544, 29.4285 %, 19,658; with a fifth, 72,800:
    // the tariff on 92,800 is 28,064, 30.2413 %, 22,015.
    {"IncomeTaxNotes2025_H34_2_Example3_ProgressionProviso",
     "2025",
     1230 + 36,
     false,
     66800,
     30000,
     20000,
     {19658, 22015, 2357, 11785, 31443}},
    // Beispiel 4, negative remaining income and the progression proviso: a single
    // person; wages 10,000, rental loss 20,000 plus a compensation of 30,000,
    // special expenses 5,000: taxable income 15,000, remaining income -15,000.
    // Of the unemployment benefit of 40,000 only the 25,000 above the loss
    // count: the tariff on 3,000 + 25,000 is 3,742, 13.3642 %, on 3,000: 400.
    {"IncomeTaxNotes2025_H34_2_Example4_NegativeRemainingIncomeAndProgressionProviso",
     "2025",
     1230 + 36,
     false,
     -15000,
     30000,
     40000,
     {0, 400, 400, 2000, 2000}},
};

// The chart's annual income tax (euro) on a given taxable income: an annual
// run (LZZ 1) without a wage, the income given as an amount added to the wage
// (LZZHINZU) together with the lump sums that the chart takes off again. With
// no wage there is no provision lump sum, so the tariff sees exactly the income.
// Class III taxes half the income and doubles the tax (splitting).
std::int64_t TariffTax(const charts::ChartInfo& chart, const PublishedExample& example, std::int64_t income) {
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

// The income tax on an income when tax-free income of `rateOnly` euro raises the
// rate: the tariff's average rate on the sum, cut to four places of a percent
// (millionths), applied to the income and cut to the euro.
std::int64_t IncomeTax(const charts::ChartInfo& chart, const PublishedExample& example, std::int64_t income,
                       std::int64_t rateOnly) {
    if (rateOnly <= 0) return TariffTax(chart, example, income);
    const std::int64_t base = income + rateOnly;
    const std::int64_t rateMillionths = TariffTax(chart, example, base) * 1'000'000 / base;
    return income * rateMillionths / 1'000'000;
}

class PublishedExampleTest : public testing::TestWithParam<PublishedExample> {};

TEST_P(PublishedExampleTest, OneFifthRuleGivesThePublishedFigures) {
    const PublishedExample& example = GetParam();
    const charts::ChartInfo* chart = charts::FindChart(example.variant);
    ASSERT_NE(chart, nullptr) << example.variant;
    ASSERT_EQ(example.severance % 5, 0) << "one fifth of the severance in whole euro";

    Figures reproduced{};
    if (example.remainingIncome >= 0) {
        reproduced.taxOnRemainingIncome =
            IncomeTax(*chart, example, example.remainingIncome, example.rateOnlyIncome);
        reproduced.taxWithOneFifth = IncomeTax(
            *chart, example, example.remainingIncome + example.severance / 5, example.rateOnlyIncome);
    } else {
        const std::int64_t taxableIncome = example.remainingIncome + example.severance;
        ASSERT_EQ(taxableIncome % 5, 0) << "a fifth of the taxable income in whole euro";
        const std::int64_t rateOnlyAboveLoss =
            std::max<std::int64_t>(0, example.rateOnlyIncome + example.remainingIncome);
        reproduced.taxWithOneFifth = IncomeTax(*chart, example, taxableIncome / 5, rateOnlyAboveLoss);
    }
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
