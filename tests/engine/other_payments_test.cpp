#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace {

// The wage tax of a whole year's wage, computed as an ordinary annual pay period.
double AnnualWageTax(int year, double annualWage) {
    CSteuerBerechnung engine = MakeEngine(year);
    engine.Input.RE4 = annualWage;
    engine.Berechne();
    return engine.Output.LSTLZZ;
}

class OtherPaymentYears : public testing::TestWithParam<int> {};

TEST_P(OtherPaymentYears, NothingToDoWithoutPayments) {
    CSteuerBerechnung engine = MakeEngine(GetParam(), 2, 3);
    engine.Input.RE4 = 300000;
    engine.Input.JRE4 = 3600000;
    engine.Berechne();
    EXPECT_EQ(engine.Output.STS, 0);
    EXPECT_EQ(engine.Output.STV, 0);
    EXPECT_EQ(engine.Output.BKS + engine.Output.BKV + engine.Output.SOLZS + engine.Output.SOLZV, 0);
    EXPECT_EQ(engine.Input.LZZ, 2);  // the pay-period inputs are untouched
    EXPECT_EQ(engine.Input.RE4, 300000);
}

// The tax on other payments is the difference of the annual taxes with and without them.
TEST_P(OtherPaymentYears, OtherPaymentIsTaxedAsTheDifferenceOfAnnualTaxes) {
    const int year = GetParam();
    CSteuerBerechnung engine = MakeEngine(year);
    engine.Input.R = 1;
    engine.Input.RE4 = 3000000;
    engine.Input.JRE4 = 3000000;
    engine.Input.SONSTB = 500000;
    engine.Berechne();
    EXPECT_EQ(engine.LST1, engine.Output.LSTLZZ);
    EXPECT_EQ(engine.Output.STS, AnnualWageTax(year, 3500000) - AnnualWageTax(year, 3000000));
    EXPECT_GT(engine.Output.STS, 0);
    EXPECT_EQ(engine.Output.BKS, engine.Output.STS);
    EXPECT_EQ(engine.Output.SOLZS, std::floor(engine.Output.STS * 0.055));
    EXPECT_EQ(engine.Input.LZZ, 1);
}

// In the linear top zone five times the tax on a fifth equals the tax on the whole.
TEST_P(OtherPaymentYears, FifthRuleInTheTopZoneEqualsTheWholePayment) {
    const int year = GetParam();
    CSteuerBerechnung engine = MakeEngine(year);
    engine.Input.R = 1;
    engine.Input.JRE4 = 20000000;  // 200000 euro
    engine.Input.VMT = 5000000;    // a fifth: 10000 euro
    engine.Berechne();
    const double rate = year == 2004 ? 0.45 : 0.42;
    EXPECT_EQ(engine.Output.STV, 50000 * rate * 100);
    EXPECT_EQ(engine.Output.STV, engine.LST3);  // LST3 then holds the tax on the whole payment
    EXPECT_EQ(engine.Output.SOLZV, std::floor(engine.Output.STV * 0.055));
    EXPECT_EQ(engine.Output.BKV, engine.Output.STV);
    EXPECT_EQ(engine.KENNZ, 1);
}

// Below the top zone the one-fifth rule gives less than taxing the whole payment.
TEST_P(OtherPaymentYears, FifthRuleLowersTheTaxInTheProgressionZone) {
    CSteuerBerechnung engine = MakeEngine(GetParam());
    engine.Input.JRE4 = 2000000;
    engine.Input.VMT = 2000000;
    engine.Berechne();
    EXPECT_GT(engine.Output.STV, 0);
    EXPECT_LT(engine.Output.STV, engine.LST3);
    EXPECT_EQ(engine.Output.BKV, 0);  // no church member
}

INSTANTIATE_TEST_SUITE_P(Years, OtherPaymentYears, testing::Values(2004, 2005, 2006));

// 2006: when the allowance uses up the ordinary wage, the rest reduces the
// payment and the fifth is taxed on its own.
TEST(OtherPayments, Year2006AllowanceAboveTheWageReducesThePayment) {
    CSteuerBerechnung engine = MakeEngine(2006);
    engine.Input.JRE4 = 500000;     // 5000 euro
    engine.Input.JFREIB = 1500000;  // 15000 euro
    engine.Input.VMT = 10000000;    // 100000 euro, of which 90000 remain
    engine.Berechne();
    EXPECT_EQ(engine.Input.RE4, (10000000.0 - 1000000) * 0.2);
    EXPECT_EQ(engine.Input.JFREIB, 0);
    EXPECT_EQ(engine.Output.STV, engine.LST2 * 5);
    EXPECT_GT(engine.Output.STV, 0);
}

TEST(OtherPayments, Year2006CapitalPaymentsJoinThePayment) {
    CSteuerBerechnung engine = MakeEngine(2006);
    engine.Input.JRE4 = 3000000;
    engine.Input.VKAPA = 2000000;
    engine.Input.VJAHR = 2006;
    engine.Berechne();
    EXPECT_EQ(engine.Input.VMT, 2000000);
    EXPECT_EQ(engine.Input.VBEZS, 2000000);
    EXPECT_EQ(engine.Input.VBEZ, 0);  // the capital payments leave the pensions again
    EXPECT_GT(engine.Output.STV, 0);
}

}  // namespace
