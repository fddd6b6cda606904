#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

// The annual income tax after the allowances already held in the record.
CSteuerBerechnung TaxOf(int year, int taxClass, double annualWage, double tableAllowances, int table = 1) {
    CSteuerBerechnung engine = MakeEngine(year, 1, taxClass);
    engine.Input.KRV = true;  // keeps the provision lump sum small and simple
    engine.KZTAB = table;
    engine.ZRE4 = annualWage;
    engine.ZRE4VP = annualWage;
    engine.ZRE4Step = annualWage;
    engine.ZRE4VPStepTop = annualWage;
    engine.ZTABFB = tableAllowances;
    engine.MLSTJAHR();
    return engine;
}

TEST(AnnualIncomeTax, Year2002TaxesTheMiddleOfTheTableStep) {
    // Class V: no provision lump sum, so the taxable income is wage less allowances.
    EXPECT_EQ(TaxOf(2002, 5, 35, 0).X, 0);  // below one table step
    const CSteuerBerechnung oneStep = TaxOf(2002, 5, 36, 0);
    EXPECT_EQ(oneStep.ZVE, 36);
    EXPECT_EQ(oneStep.X, 0.75 * 54);  // the class V computation leaves 0.75 × ZX in X

    // Class III halves the income before the step: (42000 - 2000 - 2268) / 2 = 18866
    // lies in the step 18864..18899, whose middle is 18882.
    const CSteuerBerechnung splitting = TaxOf(2002, 3, 42000, 2000, 2);
    EXPECT_EQ(splitting.VSP, 2268);  // shortened lump sum 2 × 1134, a multiple of 36
    EXPECT_EQ(splitting.X, 18882);

    // Class I: the shortened lump sum 1134 is cut to the step below, 1116.
    EXPECT_EQ(TaxOf(2002, 1, 42000, 0).VSP, 1116);
}

TEST(AnnualIncomeTax, LaterYearsCutTheIncomeToWholeEuroAfterSplitting) {
    const CSteuerBerechnung engine = TaxOf(2004, 3, 30001.5 + 3000, 3000, 2);
    // VSPO = 33001.5 × 0.2 exceeds the shortened lump sum 2 × 1134, which stays unrounded.
    EXPECT_EQ(engine.VSP, 2268);
    EXPECT_EQ(engine.ZVE, 30001.5 - 2268);
    EXPECT_EQ(engine.X, 13866);  // 27733.5 / 2 = 13866.75
}

TEST(AnnualIncomeTax, IncomeBelowOneEuroIsNotTaxed) {
    const CSteuerBerechnung engine = TaxOf(2005, 1, 100, 1000);
    EXPECT_EQ(engine.ZVE, 0);
    EXPECT_EQ(engine.X, 0);
    EXPECT_EQ(engine.ST, 0);
}

TEST(AnnualIncomeTax, ClassesFiveAndSixHaveNoProvisionLumpSum) {
    for (int taxClass : {5, 6}) {
        const CSteuerBerechnung engine = TaxOf(2006, taxClass, 40000, 0);
        EXPECT_EQ(engine.VSP, 0);
        EXPECT_EQ(engine.ZVE, 40000);
    }
}

struct ClassFiveCase {
    const char* name;
    int year;
    double income;  // ZVE = X for class V with no allowances
    double tax;
};

// 2005: UP5_6 at the lower limit 9144 gives 2 × (690 - 0) = 1380 (minimum 1371);
// at the upper limit 25812 it gives 2 × (6541 - 2676) = 7730, less than
// 1380 + 0.42 × (25812 - 9144) = 8380.56.
const ClassFiveCase kClassFiveCases[] = {
    {"2005_at_lower_limit", 2005, 9144, 1380},
    {"2005_at_upper_limit", 2005, 25812, 7730},
    {"2005_just_above_upper_limit", 2005, 25813, 7730},
    {"2005_top_rate_above_upper_limit", 2005, 30000, 9488},
    {"2005_small_income_minimum_rate", 2005, 5000, 750},
};

class ClassFiveTest : public testing::TestWithParam<ClassFiveCase> {};

TEST_P(ClassFiveTest, TaxOfClassFive) {
    const ClassFiveCase& c = GetParam();
    const CSteuerBerechnung engine = TaxOf(c.year, 5, c.income, 0);
    EXPECT_EQ(engine.ST, c.tax);
}

INSTANTIATE_TEST_SUITE_P(Limits, ClassFiveTest, testing::ValuesIn(kClassFiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
