#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

struct AgeReliefCase {
    const char* name;
    int year;
    double wage;  // annual cents
    double relief;
};

// 40 % of the wage up to the annual cap (1908 euro up to 2004, 1900 in 2005, the
// first table row in 2006); an amount equal to the cap stays as it is.
const AgeReliefCase kAgeReliefCases[] = {
    {"2002_capped", 2002, 10000000, 190800}, {"2004_capped", 2004, 10000000, 190800},
    {"2005_capped", 2005, 10000000, 190000}, {"2006_capped_first_row", 2006, 10000000, 190000},
    {"2004_below_cap", 2004, 100001, 40000},                                            // 40000.4 rounds down
    {"2005_below_cap", 2005, 100005, 40002}, {"2006_below_cap", 2006, 250003, 100001},  // 100001.2
    {"2002_at_cap", 2002, 477000, 190800},
};

class AgeReliefTest : public testing::TestWithParam<AgeReliefCase> {};

TEST_P(AgeReliefTest, FortyPercentOfTheWageUpToTheCap) {
    const AgeReliefCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year);
    engine.Input.ALTER1 = true;
    engine.Input.RE4 = c.wage;
    engine.MRE4();
    EXPECT_EQ(engine.ALTE, c.relief);
    EXPECT_EQ(engine.FVB, 0);
}

INSTANTIATE_TEST_SUITE_P(Years, AgeReliefTest, testing::ValuesIn(kAgeReliefCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WageBases, NoAgeReliefWithoutTheFlag) {
    CSteuerBerechnung engine = MakeEngine(2006);
    engine.Input.RE4 = 5000000;
    engine.MRE4();
    EXPECT_EQ(engine.ALTE, 0);
}

TEST(WageBases, Year2002PensionAllowanceAndPayPeriodBases) {
    CSteuerBerechnung engine = MakeEngine(2002, 2);
    engine.Input.RE4 = 500000;
    engine.Input.VBEZ = 300000;
    engine.Input.WFUNDF = 10000;
    engine.Input.HINZUR = 2500;
    engine.MRE4();
    EXPECT_EQ(engine.FVB, 25600);  // 40 % = 120000, capped at 3072 euro / 12
    EXPECT_EQ(engine.PeriodZRE4VP, 500000 - 25600);
    EXPECT_EQ(engine.PeriodZRE4, 500000 - 25600 - 10000 + 2500);
}

TEST(WageBases, Year2005PensionAllowanceFromTheAnnualBasis) {
    // Twelve months of 10000 euro: 40 % exceeds the 3000 euro cap; supplement 75 × 12.
    CSteuerBerechnung capped = MakeEngine(2005);
    capped.Input.VBEZ = 12000000;
    capped.Input.VBEZM = 1000000;
    capped.Input.ZMVB = 12;
    capped.MRE4();
    EXPECT_EQ(capped.FVB, 300000);
    EXPECT_EQ(capped.FVBZ, 900);

    // A monthly pay period takes a twelfth of the annual allowance.
    CSteuerBerechnung monthly = MakeEngine(2005, 2);
    monthly.Input.VBEZ = 50000;
    monthly.Input.VBEZM = 50000;
    monthly.MRE4();
    EXPECT_EQ(monthly.FVB, 20000);  // 40 % of 6000 euro = 2400 euro a year
    EXPECT_EQ(monthly.FVBZ, 900);

    // Pensions for part of the year: the supplement by months.
    CSteuerBerechnung partYear = MakeEngine(2005);
    partYear.Input.VBEZ = 600000;
    partYear.Input.VBEZM = 100000;
    partYear.Input.ZMVB = 6;
    partYear.MRE4();
    EXPECT_EQ(partYear.FVB, 240000);
    EXPECT_EQ(partYear.FVBZ, 450);
}

TEST(WageBases, Year2006CapAndSupplementProratedByMonths) {
    // Pensions began 2006 (row 2: 38.4 %, 2880 euro, 864 euro); 38.4 % exceeds the cap.
    CSteuerBerechnung fullYear = MakeEngine(2006);
    fullYear.Input.VBEZ = 12000000;
    fullYear.Input.VBEZM = 1000000;
    fullYear.Input.ZMVB = 12;
    fullYear.Input.VJAHR = 2006;
    fullYear.MRE4();
    const double cap = 2880.0 * 12 * 8.333333333333332;
    EXPECT_LT(cap, 288000.0);  // a hair below the cap in cents
    EXPECT_EQ(fullYear.HFVB, cap);
    EXPECT_EQ(fullYear.FVB, cap);
    EXPECT_EQ(fullYear.FVBZ, 864);
    EXPECT_EQ(fullYear.J, 2);

    CSteuerBerechnung halfYear = MakeEngine(2006);
    halfYear.Input.VBEZ = 6000000;
    halfYear.Input.VBEZM = 1000000;
    halfYear.Input.ZMVB = 6;
    halfYear.Input.VJAHR = 2006;
    halfYear.MRE4();
    EXPECT_EQ(halfYear.FVB, 2880.0 * 6 * 8.333333333333332);
    EXPECT_EQ(halfYear.FVBZ, 432);
}

TEST(WageBases, Year2006ShareFromTheRowOfThePensionStart) {
    CSteuerBerechnung engine = MakeEngine(2006);
    engine.Input.VBEZ = 600000;
    engine.Input.VBEZM = 50000;
    engine.Input.ZMVB = 12;
    engine.Input.VJAHR = 2012;  // row 8: 28.8 %, cap 2160 euro
    engine.MRE4();
    EXPECT_EQ(engine.FVB, 172800);
}

TEST(WageBases, Year2006DeathBenefitKeepsTheFullAnnualCap) {
    CSteuerBerechnung engine = MakeEngine(2006);
    engine.Input.VBEZ = 1000000;
    engine.Input.VBEZM = 1000000;
    engine.Input.ZMVB = 1;
    engine.Input.STERBE = 1;
    engine.Input.VJAHR = 2005;
    engine.MRE4();
    EXPECT_EQ(engine.HFVB, 300000);
    EXPECT_EQ(engine.FVB, 300000);  // 40 % of 10000 euro = 4000, capped at the whole 3000
    EXPECT_EQ(engine.FVBZ, 900);
}

TEST(WageBases, NoPensionsMeansNoAllowanceWhateverThePensionInputs) {
    for (int year : {2002, 2004, 2005, 2006}) {
        SCOPED_TRACE(year);
        CSteuerBerechnung engine = MakeEngine(year);
        engine.Input.VBEZM = 100000;
        engine.Input.ZMVB = 12;
        engine.FVBZ = 123;
        engine.MRE4();
        EXPECT_EQ(engine.FVB, 0);
        EXPECT_EQ(engine.FVBZ, year >= 2005 ? 0 : 123);
    }
}

TEST(WageBases, AbzBasesUseTheAnnualAllowanceAndAddition) {
    CSteuerBerechnung engine = MakeEngine(2005);
    engine.Input.RE4 = 1000000;
    engine.Input.JFREIB = 50000;
    engine.Input.JHINZU = 20000;
    engine.Input.WFUNDF = 99999;  // the tax-card amounts play no part here
    engine.FVB = 1000;
    engine.ALTE = 2000;
    engine.MRE4ABZ();
    EXPECT_EQ(engine.PeriodZRE4VP, 997000);
    EXPECT_EQ(engine.PeriodZRE4, 967000);
    EXPECT_EQ(engine.ZRE4, 0);  // only 2006 goes on to the annual values
}

}  // namespace
