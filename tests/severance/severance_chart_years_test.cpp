// The severance calculation in the chart years: the same method as in the tariff
// years on annual runs of the year's flow chart, a chart that refuses its input,
// and what the employer withholds beside the estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart_runs.h"
#include "severance_calc.h"
#include "severance_person.h"

namespace {

// Counts the tariff runs (none are expected) and lets the chart run, or refuses
// the run on the wage `refusedCents` as a chart refuses an input it cannot compute.
class StandInEngine final : public IWageTaxEngine {
public:
    CSteuerBerechnung Run(int year, int, const CInputParms&) const override {
        ++tariffRuns;
        CSteuerBerechnung engine;
        engine.Year = year;
        return engine;
    }

    void RunChart(const charts::ChartInfo& chart, const charts::ChartInput& in, charts::ChartOutput& out,
                  charts::ChartWorkingValues& working) const override {
        if (refusedCents >= 0 && in.RE4.longValue() == refusedCents) throw DecimalError("refused");
        chart.runWithWorkingValues(in, out, working);
    }

    mutable int tariffRuns = 0;
    long refusedCents = -1;
};

// 45 at the end of the year, class III, church 9 %, insured; 52,000 euro wage,
// 4,000 euro allowances, 60,000 euro severance.
SeveranceInput ChartYearInput(int year, bool fullTaxation) {
    return SeverancePerson()
        .Wage(52000)
        .Allowances(4000)
        .Severance(60000)
        .ServiceYears(12)
        .Born(1, 3, year - 45)
        .Today(CalendarDate{year, 6, 30})
        .Year(year)
        .TaxClass(3)
        .ChurchRate(9)
        .Insured()
        .FullTaxation(fullTaxation);
}

TEST(SeveranceChartYears, TheMethodRunsOnTheChartOfDecember) {
    for (int year : {2007, 2015, 2023, 2024, 2025, 2026}) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(year) + (full ? " full" : " fifth"));
            const SeveranceInput in = ChartYearInput(year, full);
            StandInEngine engine;
            const SeveranceResult r = CalcSeverance(in, engine);
            EXPECT_EQ(engine.tariffRuns, 0);
            ASSERT_NE(r.chart, nullptr);
            EXPECT_EQ(r.chart, SeveranceChart(year));
            EXPECT_EQ(r.engineYear, 0);
            EXPECT_TRUE(r.computed);
            EXPECT_EQ(r.taxFreePart, 0.0);

            // The runs are the chart's own runs on the wage, and on the wage with the
            // severance or a fifth of it, as a direct annual run gives them.
            const ChartAgeFacts age{45, false, year - 45};
            const long wage = 4'800'000;
            const long withSeverance = full ? wage + 6'000'000 : wage + 1'200'000;
            const ChartEstimateRun a = RunChartEstimate(in, age, *r.chart, wage);
            const ChartEstimateRun b = RunChartEstimate(in, age, *r.chart, withSeverance);
            EXPECT_EQ(r.wageRun.chart.input.RE4.longValue(), wage);
            EXPECT_EQ(r.severanceRun.chart.input.RE4.longValue(), withSeverance);
            EXPECT_EQ(r.wageRun.chart.variant, r.chart->variant);
            EXPECT_EQ(r.wageRun.wageTax, a.wageTax);
            EXPECT_EQ(r.severanceRun.wageTax, b.wageTax);
            EXPECT_EQ(r.severanceRun.chart.output.LSTLZZ.compareTo(b.output.LSTLZZ), 0);
            EXPECT_EQ(r.severanceRun.chart.working.ZVE.compareTo(b.working.ZVE), 0);
            EXPECT_GT(r.severanceRun.chart.working.ZVE.compareTo(r.wageRun.chart.working.ZVE), 0);

            const double times = full ? 1.0 : 5.0;
            EXPECT_EQ(r.wageTax, std::fabs(b.wageTax - a.wageTax) * times);
            EXPECT_EQ(r.solidaritySurcharge, std::fabs(b.surcharge - a.surcharge) * times);
            EXPECT_EQ(r.churchTax, std::fabs(b.churchTax - a.churchTax) * times);
            EXPECT_GT(r.wageTax, 0.0);
            EXPECT_GT(r.churchTax, 0.0);
            EXPECT_EQ(r.netSeverance, 60000 - r.wageTax - r.solidaritySurcharge - r.churchTax);
        }
    }
}

// 2006 keeps the engine's tariff, bit for bit; 2007 is the first chart year. A
// severance agreed before 2006 and paid in 2007 still has its tax-free part, on the chart.
TEST(SeveranceChartYears, TheTariffEndsWith2006AndTheTaxFreePartLastsInto2007) {
    StandInEngine engine;
    const SeveranceResult tariff = CalcSeverance(ChartYearInput(2006, false), engine);
    EXPECT_EQ(engine.tariffRuns, 2);
    EXPECT_EQ(tariff.engineYear, 2006);
    EXPECT_EQ(tariff.chart, nullptr);

    SeveranceInput agreed = ChartYearInput(2007, false);
    agreed.agreedBefore2006 = true;
    const SeveranceResult r = CalcSeverance(agreed);
    ASSERT_NE(r.chart, nullptr);
    EXPECT_EQ(r.taxFreePart, 7200.0);
    EXPECT_EQ(r.severanceRun.chart.input.RE4.longValue(), 4'800'000 + (60000 - 7200) * 20);
}

// A chart that refuses a run's input gives a defined result: no taxes, the whole
// severance net, and the result says it was not computed.
TEST(SeveranceChartYears, ARefusedChartRunGivesNoTaxesAndSaysSo) {
    for (long refused : {4'800'000L, 6'000'000L}) {  // the wage run, the run with a fifth
        StandInEngine engine;
        engine.refusedCents = refused;
        const SeveranceResult r = CalcSeverance(ChartYearInput(2024, false), engine);
        EXPECT_FALSE(r.computed) << refused;
        EXPECT_EQ(r.wageTax, 0.0);
        EXPECT_EQ(r.solidaritySurcharge, 0.0);
        EXPECT_EQ(r.churchTax, 0.0);
        EXPECT_EQ(r.netSeverance, 60000.0);
        EXPECT_NE(r.chart, nullptr);
    }
}

// The withholding is the chart's on the taxable severance beside the wage less the
// allowances; none before 2006. The refund is withheld less assessed, in shown cents.
TEST(SeveranceChartYears, TheWithholdingAndWhatTheReturnGivesBack) {
    for (int year : {2002, 2005}) {
        const SeveranceInput in = ChartYearInput(year, false);
        EXPECT_FALSE(SeveranceWithholding(in, CalcSeverance(in))) << year;
    }
    for (int year : {2006, 2024, 2025}) {
        SCOPED_TRACE(year);
        const SeveranceInput in = ChartYearInput(year, false);
        const SeveranceResult r = CalcSeverance(in);
        const auto withheld = SeveranceWithholding(in, r);
        ASSERT_TRUE(withheld);
        const ChartWithholding direct = WithholdingOnSeverance(in, ChartAgeFacts{45, false, year - 45},
                                                               *SeveranceChart(year), 4'800'000, 6'000'000);
        EXPECT_EQ(withheld->wageTax, direct.wageTax);
        EXPECT_EQ(withheld->churchTax, direct.churchTax);
        EXPECT_EQ(withheld->oneFifthRule, year <= 2024);
        const double refund = ExpectedRefund(*withheld, r);
        const double cents = std::round(withheld->wageTax * 100) + std::round(withheld->surcharge * 100) +
                             std::round(withheld->churchTax * 100) - std::round(r.wageTax * 100) -
                             std::round(r.solidaritySurcharge * 100) - std::round(r.churchTax * 100);
        EXPECT_NEAR(refund, cents / 100, 1e-9);
        // In full from 2025: more is withheld than the one-fifth rule costs after the assessment.
        if (year == 2025) {
            EXPECT_GT(refund, 0.0);
        }
    }
}

}  // namespace
