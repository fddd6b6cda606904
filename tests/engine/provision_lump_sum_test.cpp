#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace {

CSteuerBerechnung Engine(int year, double annualWage, bool outsidePensionInsurance) {
    CSteuerBerechnung engine = MakeEngine(year);
    engine.Input.KRV = outsidePensionInsurance;
    engine.KZTAB = 1;
    engine.ZRE4 = annualWage;
    engine.ZRE4VP = annualWage;
    return engine;
}

struct LumpSumCase {
    const char* name;
    int year;
    double wage;
    bool outsidePensionInsurance;
    double lumpSum;
    double provisionWageAfter;  // ZRE4VP as the new rules leave it
};

const LumpSumCase kNewRuleCases[] = {
    // The pension share of the capped wage plus the capped health share beats the old rules.
    {"2005_high_wage_new_rules_win", 2005, 100000, false, 2717, 62400},  // 1216.8 + 1500
    {"2006_high_wage_new_rules_win", 2006, 100000, false, 2974, 63000},  // 1474.2 + 1500
    // 20 % of a low wage under the old rules beats 195 + 1100.
    {"2005_low_wage_old_rules_win", 2005, 10000, false, 2000, 10000},
    // Outside the pension insurance: no pension share, the wage stays uncapped, and
    // the health share 1500 beats the shortened lump sum 1134.
    {"2005_outside_pension_insurance", 2005, 100000, true, 1500, 100000},
    // A small wage outside the pension insurance: 20 % rounded to whole euro in 2006.
    {"2006_small_wage_rounded", 2006, 5003, true, 1001, 5003},
};

class NewRulesTest : public testing::TestWithParam<LumpSumCase> {};

TEST_P(NewRulesTest, LargerOfOldAndNewLumpSum) {
    const LumpSumCase& c = GetParam();
    CSteuerBerechnung engine = Engine(c.year, c.wage, c.outsidePensionInsurance);
    engine.UPEVP();
    EXPECT_EQ(engine.VSP, c.lumpSum);
    EXPECT_EQ(engine.ZRE4VP, c.provisionWageAfter);
}

INSTANTIATE_TEST_SUITE_P(Wages, NewRulesTest, testing::ValuesIn(kNewRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProvisionLumpSum, Year2005KeepsTheFractionsOfTwentyPercent) {
    CSteuerBerechnung engine = Engine(2005, 5003, true);
    engine.UPEVP();
    EXPECT_EQ(engine.VSP, 5003 * 0.2);
    EXPECT_NE(engine.VSP, std::floor(engine.VSP));
}

TEST(ProvisionLumpSum, Year2004DoesNotRound) {
    CSteuerBerechnung engine = Engine(2004, 12345, false);
    engine.MVSP();
    // 1092.8 advance deduction + 1334 + half of the remaining 42.2, rounded: 21.
    EXPECT_NEAR(engine.VSP, 2447.8, 1e-9);
}

TEST(ProvisionLumpSum, Year2002RoundsDownToTheTableStep) {
    CSteuerBerechnung engine = MakeEngine(2002);
    engine.KZTAB = 1;
    engine.ZRE4VPStepTop = 30035;
    engine.MVSP();
    // 6007 = 3068 - 4805.6 → 0, + 1334 + min(667, round((6007 - 1334) / 2)) = 2001 → 1980.
    EXPECT_EQ(engine.VSP, 1980);
}

// With the pay for several years' work the saved wage base takes over: in 2005
// only for the reduction of the advance deduction, in 2006 for the 20 % too.
TEST(ProvisionLumpSum, SavedWageBaseAfterPayForSeveralYears) {
    struct Case {
        int year;
        double lumpSum;
    };
    for (const Case c : {Case{2005, 1667}, Case{2006, 2001}}) {
        SCOPED_TRACE(c.year);
        CSteuerBerechnung engine = Engine(c.year, 10000, false);
        engine.KENNZ = 1;
        engine.ZRE4VP1 = 20000;
        engine.MVSP();
        EXPECT_EQ(engine.VSP, c.lumpSum);
    }
    CSteuerBerechnung withoutSwitch = Engine(2005, 10000, false);
    withoutSwitch.ZRE4VP1 = 20000;
    withoutSwitch.MVSP();
    EXPECT_EQ(withoutSwitch.VSP, 2000);
}

}  // namespace
