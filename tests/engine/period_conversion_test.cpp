#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

struct ToPeriodCase {
    const char* name;
    int payPeriod;
    double annual;
    double cutDown;
    double rounded;
};

const ToPeriodCase kToPeriodCases[] = {
    {"year_keeps_fractions", 1, 1234.5, 1234.5, 1234.5},
    {"month_of_pension_cap", 2, 307200, 25600, 25600},
    {"month_nearer_lower_cent", 2, 100, 8, 8},
    {"month_rounds_up", 2, 110, 9, 9},             // 9.1666...
    {"month_cut_and_round_differ", 2, 106, 8, 9},  // 8.8333...
    {"week", 3, 190800, 3710, 3710},               // 3710.0000000000005
    {"day", 4, 190800, 530, 530},
    {"other_period_counts_as_day", 7, 3600, 10, 10},
};

class ToPeriodTest : public testing::TestWithParam<ToPeriodCase> {};

TEST_P(ToPeriodTest, ConvertsAnnualCentsToThePayPeriod) {
    const ToPeriodCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(2004, c.payPeriod);
    engine.AnnualAmount = c.annual;
    engine.ToPeriod();
    EXPECT_EQ(engine.PeriodAmount, c.cutDown);
    EXPECT_EQ(engine.PeriodAmountRounded, c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Periods, ToPeriodTest, testing::ValuesIn(kToPeriodCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ToAnnualCase {
    const char* name;
    int year;
    int payPeriod;
    double periodWage;  // cents of the pay period
    double annualWage;  // whole euro
};

const ToAnnualCase kToAnnualCases[] = {
    {"year_cuts_cents", 2005, 1, 5000099, 50000},
    {"month_of_whole_euro_is_twelve_times", 2005, 2, 250000, 30000},
    {"month_with_cents", 2005, 2, 250099, 30011},
    {"week", 2004, 3, 70000, 36000},
    {"day", 2004, 4, 10000, 36002},
    {"negative_wage_is_zero", 2006, 1, -100000, 0},
};

class ToAnnualTest : public testing::TestWithParam<ToAnnualCase> {};

TEST_P(ToAnnualTest, TurnsThePayPeriodWageIntoWholeEuroPerYear) {
    const ToAnnualCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year, c.payPeriod);
    engine.PeriodZRE4 = c.periodWage;
    engine.PeriodZRE4VP = c.periodWage;
    engine.ToAnnual();
    EXPECT_EQ(engine.ZRE4, c.annualWage);
}

INSTANTIATE_TEST_SUITE_P(Periods, ToAnnualTest, testing::ValuesIn(kToAnnualCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToAnnual, ProvisionWageIsNotClampedAtZero) {
    CSteuerBerechnung engine = MakeEngine(2005);
    engine.PeriodZRE4 = -5000;
    engine.PeriodZRE4VP = -5000;
    engine.ToAnnual();
    EXPECT_EQ(engine.ZRE4, 0);
    EXPECT_EQ(engine.ZRE4VP, -50);
}

TEST(ToAnnual, PensionsAfterTheAllowanceIn2006Only) {
    CSteuerBerechnung engine = MakeEngine(2006, 2);
    engine.Input.VBEZ = 100000;
    engine.FVB = 20000;
    engine.ToAnnual();
    EXPECT_EQ(engine.ZVBEZ, 9600);

    CSteuerBerechnung older = MakeEngine(2005, 2);
    older.Input.VBEZ = 100000;
    older.ToAnnual();
    EXPECT_EQ(older.ZVBEZ, 0);
}

// 2002: the wage counts at the foot of its 36-euro step, the provision wage at the top.
TEST(ToAnnual, Year2002RoundsToTheTableStep) {
    for (double wage : {36000.0, 36035.0}) {
        SCOPED_TRACE(wage);
        CSteuerBerechnung engine = MakeEngine(2002);
        engine.PeriodZRE4 = wage * 100;
        engine.PeriodZRE4VP = 36000 * 100;
        engine.ToAnnual();
        EXPECT_EQ(engine.ZRE4Step, 36000);
        EXPECT_EQ(engine.ZRE4VPStepTop, 36035);
    }
    CSteuerBerechnung later = MakeEngine(2004);
    later.PeriodZRE4 = 3603500;
    later.ToAnnual();
    EXPECT_EQ(later.ZRE4Step, 0);
    EXPECT_EQ(later.ZRE4, 36035);
}

}  // namespace
