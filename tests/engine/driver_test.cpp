#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

class EveryYear : public testing::TestWithParam<int> {};

TEST_P(EveryYear, NoWageNoTax) {
    CSteuerBerechnung engine = MakeEngine(GetParam());
    engine.Input.R = 1;
    engine.Berechne();
    EXPECT_EQ(engine.Output.LSTLZZ, 0);
    EXPECT_EQ(engine.Output.SOLZLZZ, 0);
    EXPECT_EQ(engine.Output.BK, 0);
}

// With the year as pay period and no children the church-tax base is the wage tax,
// which is the annual tax in cents.
TEST_P(EveryYear, AnnualChurchTaxBaseIsTheWageTax) {
    CSteuerBerechnung engine = MakeEngine(GetParam());
    engine.Input.R = 1;
    engine.Input.RE4 = 4567890;
    engine.Berechne();
    EXPECT_GT(engine.Output.LSTLZZ, 0);
    EXPECT_EQ(engine.Output.LSTLZZ, engine.ST * 100);
    EXPECT_EQ(engine.Output.BK, engine.Output.LSTLZZ);
}

// Child allowances lower the surcharge and the church-tax base, not the wage tax.
TEST_P(EveryYear, ChildAllowancesOnlyReduceSurchargeAndChurchTaxBase) {
    CSteuerBerechnung without = MakeEngine(GetParam());
    without.Input.R = 1;
    without.Input.RE4 = 6000000;
    without.Berechne();
    EXPECT_EQ(without.JBMG, without.LSTJAHR);

    CSteuerBerechnung with = MakeEngine(GetParam());
    with.Input.R = 1;
    with.Input.RE4 = 6000000;
    with.Input.ZKF = 1;
    with.Berechne();
    EXPECT_EQ(with.Output.LSTLZZ, without.Output.LSTLZZ);
    EXPECT_EQ(with.LSTJAHR, without.LSTJAHR);
    EXPECT_LT(with.JBMG, with.LSTJAHR);
    EXPECT_EQ(with.Output.BK, with.JBMG * 100);
    EXPECT_LT(with.Output.SOLZLZZ, without.Output.SOLZLZZ);
}

INSTANTIATE_TEST_SUITE_P(Years, EveryYear, testing::Values(2002, 2004, 2005, 2006));

struct WageTaxCase {
    const char* name;
    int year;
    int payPeriod;
    double wage;  // cents of the pay period
    double wageTax;
    double surcharge;
};

// 50000 euro a year, class I, in the statutory pension insurance.
// 2005: 50000 - 956 - max(2001, 1216.8 + 1500 → 2717) = 46569 → 11715 euro.
//       Surcharge 11715 × 0.055 = 644.325 euro, not rounded before 2006, so the
//       annual amount keeps its fraction of a cent.
// 2006: 50000 - 956 - max(2001, 1170 + 1500) = 46374 → 11639 euro; surcharge
//       floor(640.145) = 640 euro.
const WageTaxCase kWageTaxCases[] = {
    {"2005_year", 2005, 1, 5000000, 1171500, 11715 * 0.055 * 100},
    {"2006_year", 2006, 1, 5000000, 1163900, 64000},
    {"2006_month", 2006, 2, 416667, 96991, 5333},  // the same annual wage, a twelfth cut down
};

class WageTaxTest : public testing::TestWithParam<WageTaxCase> {};

TEST_P(WageTaxTest, WageTaxAndSurchargeOfThePayPeriod) {
    const WageTaxCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year, c.payPeriod);
    engine.Input.RE4 = c.wage;
    engine.Berechne();
    EXPECT_EQ(engine.Output.LSTLZZ, c.wageTax);
    EXPECT_EQ(engine.Output.SOLZLZZ, c.surcharge);
}

INSTANTIATE_TEST_SUITE_P(Wages, WageTaxTest, testing::ValuesIn(kWageTaxCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SurchargeCase {
    const char* name;
    int year;
    int table;
    double annualTax;  // JBMG
    double surcharge;  // SOLZLZZ, cents of the year
};

const SurchargeCase kSurchargeCases[] = {
    {"at_exemption_limit", 2005, 1, 972, 0},
    {"phase_in_20_percent_of_excess", 2005, 1, 1000, (1000 - 972) * 0.2 * 100},
    {"splitting_doubles_the_limit", 2005, 2, 1944, 0},
    {"full_rate_keeps_fractions_before_2006", 2005, 1, 10001, 10001 * 0.055 * 100},
    {"full_rate_whole_euro_in_2006", 2006, 1, 10001, 55000},
};

class SurchargeTest : public testing::TestWithParam<SurchargeCase> {};

TEST_P(SurchargeTest, SurchargeFromTheAnnualTax) {
    const SurchargeCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year);
    engine.KZTAB = c.table;
    engine.JBMG = c.annualTax;
    engine.MSOLZ();
    EXPECT_EQ(engine.Output.SOLZLZZ, c.surcharge);
    EXPECT_EQ(engine.Output.BK, 0);  // no church member
}

INSTANTIATE_TEST_SUITE_P(Zones, SurchargeTest, testing::ValuesIn(kSurchargeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Driver, Year2002ComputesNoOtherPayments) {
    CSteuerBerechnung engine = MakeEngine(2002);
    engine.Input.R = 1;
    engine.Input.RE4 = 3000000;
    engine.Input.JRE4 = 3000000;
    engine.Input.SONSTB = 1000000;
    engine.Input.VMT = 1000000;
    engine.Berechne();
    EXPECT_EQ(engine.Output.STS, 0);
    EXPECT_EQ(engine.Output.SOLZS, 0);
    EXPECT_EQ(engine.Output.BKS, 0);
    EXPECT_EQ(engine.Output.STV, 0);
    EXPECT_EQ(engine.Output.SOLZV, 0);
    EXPECT_EQ(engine.Output.BKV, 0);
    EXPECT_EQ(engine.Input.LZZ, 1);
    EXPECT_EQ(engine.Input.RE4, 3000000);
}

// 2002 taxes the foot of the wage's 36-euro step: every wage in a step has one tax.
TEST(Driver, Year2002TaxIsConstantWithinATableStep) {
    CSteuerBerechnung foot = MakeEngine(2002);
    foot.Input.RE4 = 3600000;
    foot.Berechne();
    CSteuerBerechnung top = MakeEngine(2002);
    top.Input.RE4 = 3603599;
    top.Berechne();
    CSteuerBerechnung next = MakeEngine(2002);
    next.Input.RE4 = 3603600;
    next.Berechne();
    EXPECT_EQ(foot.Output.LSTLZZ, top.Output.LSTLZZ);
    EXPECT_LT(top.Output.LSTLZZ, next.Output.LSTLZZ);
}

}  // namespace
