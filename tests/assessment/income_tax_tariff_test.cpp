// The tariff's rules beside its constants: which version a year applies, the
// rounding of the income and of the tax, splitting, and the range it takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "income_tax_tariff.h"

namespace {

using assessment::IncomeTaxTariff;
using assessment::SplittingTariff;
using assessment::TariffOfYear;

TEST(IncomeTaxTariff, EachYearAppliesTheVersionInForce) {
    const struct {
        int year;
        int versionYear;
        std::int64_t basicAllowance;
    } cases[] = {
        {2002, 2002, 7235},  {2003, 2002, 7235},  // the 2003 step was put off to 2004
        {2006, 2005, 7664},  {2008, 2007, 7664},
        {2012, 2010, 8004},  {2022, 2022, 10347},  // raised within the year from 9,984
        {2024, 2024, 11784},                       // raised within the year from 11,604
        {2026, 2026, 12348},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TariffOfYear(c.year).firstYear, c.versionYear) << c.year;
        EXPECT_EQ(TariffOfYear(c.year).basicAllowance, c.basicAllowance) << c.year;
        EXPECT_EQ(IncomeTaxTariff(c.year, c.basicAllowance), 0) << c.year;
    }
    EXPECT_EQ(TariffOfYear(2006).topZoneStart, 0);  // the 45 % top zone came in 2007
    EXPECT_EQ(TariffOfYear(2007).topZoneStart, 250'001);
}

// § 32a Abs. 2 and 3 EStG 2002, worked by hand:
// - 20,000 euro counts as 19,998, the middle of the step 19,980..20,015:
//   z = 1.0782, 278.65 · z = 300.44043 cut to 300.440, + 2300 = 2600.440,
//   · z = 2803.794408 cut to 2803.794, + 432 = 3235.794: 3,235 euro (the income
//   itself would give 3,236).
// - 51,948 euro counts as 51,966: z = 4.275, 278.65 · z = 1191.22875 cut to
//   1191.228, + 2300 = 3491.228, · z = 14924.9997, + 432: 15,356 euro; uncut
//   products would reach 15,357.
// - 60,000 euro counts as 59,994: 0.485 · 59,994 - 9,872 = 19,225.09.
TEST(IncomeTaxTariff, TwoThousandTwoTaxesTheMiddleOfEach36EuroStepWithProductsCutToThreeDecimals) {
    const struct {
        std::int64_t stepStart;
        std::int64_t tax;
    } cases[] = {{7'200, 0}, {7'236, 10}, {19'980, 3'235}, {51'948, 15'356}, {59'976, 19'225}};
    for (const auto& c : cases) {
        for (std::int64_t income = c.stepStart; income < c.stepStart + 36; ++income) {
            EXPECT_EQ(IncomeTaxTariff(2002, income), c.tax) << income;
            EXPECT_EQ(IncomeTaxTariff(2003, income), c.tax) << income;
        }
    }
}

// From 2004 the income counts to the euro and the tax is the exact formula cut to
// whole euro. 2026, worked by hand:
// - 12,349: y = 0.0001, (914.51 · y + 1400) · y = 0.14009...: 0 euro.
// - 17,800 (the z zone's first euro): z = 0.0001, 0.2397... + 1034.87: 1,035 euro.
// - 69,878 (its last): z = 5.2079, (173.10 · z + 2397) · z + 1034.87 = 18,213.19...
// - 69,879: 0.42 · 69,879 - 11,135.63 = 18,213.55.
// - 277,826: 0.45 · 277,826 - 19,470.38 = 105,551.32.
TEST(IncomeTaxTariff, FromTwoThousandFourEveryEuroCountsAndTheTaxIsCutToWholeEuro) {
    const struct {
        std::int64_t income;
        std::int64_t tax;
    } cases[] = {{12'349, 0}, {17'800, 1'035}, {69'878, 18'213}, {69'879, 18'213}, {277'826, 105'551}};
    for (const auto& c : cases) EXPECT_EQ(IncomeTaxTariff(2026, c.income), c.tax) << c.income;
    EXPECT_NE(IncomeTaxTariff(2026, 20'001), IncomeTaxTariff(2026, 20'000));
}

TEST(IncomeTaxTariff, NoIncomeBearsNoTax) {
    for (int year : {2002, 2004, 2026}) {
        EXPECT_EQ(IncomeTaxTariff(year, 0), 0);
        EXPECT_EQ(IncomeTaxTariff(year, -50'000), 0);
        EXPECT_EQ(SplittingTariff(year, -50'000), 0);
    }
}

TEST(IncomeTaxTariff, OnlyTheTariffsYearsAndRange) {
    EXPECT_THROW(IncomeTaxTariff(2001, 50'000), std::out_of_range);
    EXPECT_THROW(IncomeTaxTariff(2027, 50'000), std::out_of_range);
    EXPECT_THROW(SplittingTariff(2027, 0), std::out_of_range);
    EXPECT_THROW(IncomeTaxTariff(2026, assessment::kMaxTaxableIncomeEuro + 1), std::out_of_range);
    EXPECT_THROW(SplittingTariff(2026, 2 * assessment::kMaxTaxableIncomeEuro + 2), std::out_of_range);
    // The largest income is computed exactly: 0.45 · 10^15 - 19,470.38, and in 2002
    // 0.485 · (10^15 - 10) - 9,872 (the income's step middle lies 10 euro below it).
    EXPECT_EQ(IncomeTaxTariff(2026, assessment::kMaxTaxableIncomeEuro), 449'999'999'980'529);
    EXPECT_EQ(IncomeTaxTariff(2002, assessment::kMaxTaxableIncomeEuro), 484'999'999'990'123);
}

// § 32a Abs. 5 EStG: twice the tax of half the joint income, the half cut to whole
// euro as every taxable income (in 2002 and 2003 to its 36-euro step, so the joint
// income counts in 72-euro steps).
TEST(SplittingTariff, TwiceTheTaxOfTheHalfCutToWholeEuro) {
    const struct {
        int year;
        std::int64_t joint;
        std::int64_t tax;
    } cases[] = {
        {2002, 40'000, 2 * 3'235},  // half 20,000 as above
        {2002, 39'960, 2 * 3'235},  // half 19,980, the same step
        {2002, 39'959, 2 * 3'225},  // half 19,979, the step below
        {2026, 24'696, 0},          // twice the basic allowance
        {2026, 35'600, 2 * 1'035},
        {2026, 35'601, 2 * 1'035},  // the half 17,800.5 counts as 17,800
        {2026, 555'652, 2 * 105'551},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplittingTariff(c.year, c.joint), c.tax) << c.year << " " << c.joint;
    }
    for (int year = assessment::kFirstTariffYear; year <= assessment::kLastTariffYear; ++year) {
        for (std::int64_t joint : {30'001, 99'999, 600'003}) {
            EXPECT_EQ(SplittingTariff(year, joint), 2 * IncomeTaxTariff(year, joint / 2)) << year;
            EXPECT_EQ(SplittingTariff(year, joint), SplittingTariff(year, joint - 1)) << year;
        }
    }
}

}  // namespace
