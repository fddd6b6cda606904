// The working values a chart run hands back for a report of its steps: the run
// itself is the plain run, the values belong to the regular computation of the
// pay period and to one moment of it, and other payments leave them alone.

#include <gtest/gtest.h>

#include <string>

#include "charts.h"

namespace {

using charts::ChartInfo;
using charts::ChartInput;
using charts::ChartOutput;
using charts::ChartWorkingValues;

bool HasInput(const ChartInfo& chart, std::string_view name) {
    for (const charts::ChartInputField& field : chart.inputs) {
        if (field.folded == name) return true;
    }
    return false;
}

// An annual run: class, wage in euro, child allowances in tenths, church.
ChartInput AnnualInput(const ChartInfo& chart, int taxClass, long wageEuro, int childTenths) {
    ChartInput in = charts::DefaultChartInput(chart);
    in.LZZ = 1;
    in.STKL = taxClass;
    in.RE4 = BigDecimal::FromLong(wageEuro * 100);
    in.ZKF = BigDecimal(childTenths, 1);
    in.R = 1;
    in.KVZ = BigDecimal(170, 2);
    in.PVZ = childTenths == 0 ? 1 : 0;
    return in;
}

std::string Describe(const ChartWorkingValues& v) {
    return "ZRE4 " + v.ZRE4.toPlainString() + " ZTABFB " + v.ZTABFB.toPlainString() + " VSP " +
           v.VSP.toPlainString() + " ZVE " + v.ZVE.toPlainString() + " X " + v.X.toPlainString() + " ST " +
           v.ST.toPlainString() + " LSTJAHR " + v.LSTJAHR.toPlainString() + " JBMG " +
           v.JBMG.toPlainString() + " SOLZJ " + v.SOLZJ.toPlainString();
}

bool Same(const ChartWorkingValues& a, const ChartWorkingValues& b) { return Describe(a) == Describe(b); }

bool SameOutputs(const ChartInfo& chart, const ChartOutput& a, const ChartOutput& b) {
    for (const charts::ChartOutputField& field : chart.outputs) {
        if ((a.*field.member).compareTo(b.*field.member) != 0) return false;
    }
    return true;
}

struct Case {
    int taxClass;
    long wageEuro;
    int childTenths;
};

constexpr Case kCases[] = {
    {1, 42000, 0}, {3, 95000, 20}, {2, 28000, 15}, {5, 18000, 0}, {6, 250000, 0}, {4, 7000, 10},
};

TEST(ChartWorkingValuesTest, TheRunIsThePlainRunAndItsValuesAreThoseOfTheAnnualTax) {
    for (const ChartInfo& chart : charts::Charts()) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(chart.variant) + " class " + std::to_string(c.taxClass) + " wage " +
                         std::to_string(c.wageEuro) + " child tenths " + std::to_string(c.childTenths));
            const ChartInput in = AnnualInput(chart, c.taxClass, c.wageEuro, c.childTenths);
            ChartOutput plain;
            chart.run(in, plain);
            ChartOutput withValues;
            ChartWorkingValues values;
            values.ZVE = BigDecimal::FromLong(123);  // stale content must not survive
            chart.runWithWorkingValues(in, withValues, values);
            EXPECT_TRUE(SameOutputs(chart, plain, withValues));

            // An annual pay period's tax is the annual tax itself.
            EXPECT_EQ(values.LSTJAHR.compareTo(plain.LSTLZZ.divide(BigDecimal::FromLong(100))), 0)
                << Describe(values);
            EXPECT_EQ(values.LSTJAHR.compareTo(values.ST), 0) << Describe(values);
            // The taxable income of that moment: the annual wage less the table
            // allowances and the provision lump sum, cut to at most 1 euro below.
            const BigDecimal rest = values.ZRE4.subtract(values.ZTABFB).subtract(values.VSP);
            if (rest.signum() > 0) {
                EXPECT_LE(values.ZVE.compareTo(rest), 0) << Describe(values);
                EXPECT_GT(values.ZVE.add(BigDecimal::ONE).compareTo(rest), 0) << Describe(values);
            }
            EXPECT_EQ(values.ZRE4.compareTo(BigDecimal::FromLong(c.wageEuro)), 0) << Describe(values);
            // Without children the surcharge base is the wage tax; with them it is lower.
            const int base = values.JBMG.compareTo(values.LSTJAHR);
            if (c.childTenths == 0 || values.LSTJAHR.signum() == 0) {
                EXPECT_EQ(base, 0) << Describe(values);
            } else if (c.taxClass <= 4) {
                EXPECT_LT(base, 0) << Describe(values);
            }
        }
    }
}

TEST(ChartWorkingValuesTest, OtherPaymentsAndPayForSeveralYearsLeaveThemAlone) {
    for (const ChartInfo& chart : charts::Charts()) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(chart.variant) + " class " + std::to_string(c.taxClass));
            const ChartInput regular = AnnualInput(chart, c.taxClass, c.wageEuro, c.childTenths);
            ChartWorkingValues alone;
            ChartOutput out;
            chart.runWithWorkingValues(regular, out, alone);

            ChartInput withOthers = regular;
            withOthers.JRE4 = regular.RE4;
            withOthers.SONSTB = BigDecimal::FromLong(3'000'000);
            if (HasInput(chart, "VMT")) withOthers.VMT = BigDecimal::FromLong(8'000'000);
            ChartWorkingValues beside;
            chart.runWithWorkingValues(withOthers, out, beside);
            ASSERT_GT(out.STS.signum(), 0) << "the other payment must be taxed for the test to mean anything";
            EXPECT_TRUE(Same(alone, beside)) << Describe(alone) << "\n" << Describe(beside);
        }
    }
}

}  // namespace
