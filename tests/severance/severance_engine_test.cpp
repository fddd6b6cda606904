// The severance calculation with the real wage-tax engine: relations between
// calculations that the rules fix, whatever the tariff's exact figures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "severance_calc.h"
#include "severance_person.h"

namespace {

// Tax class I, not liable to social insurance, no church; born 1 January 1960
// (age 45 on the date of calculation, 1 July 2005); the one-fifth rule.
SeveranceInput Input(int year, double wage, double severance) {
    return SeverancePerson()
        .Wage(wage)
        .Severance(severance)
        .ServiceYears(5)
        .Born(1, 1, 1960)
        .Today(CalendarDate{2005, 7, 1})
        .Year(year)
        .TaxClass(1)
        .ChurchRate(0)
        .Insured(false)
        .FullTaxation(false);
}

// The lowest tier of the tax-free part, which this person gets.
double BaseAllowance(int year) {
    if (year <= 2003) return 8181.0;
    return year <= 2005 ? 7200.0 : 0.0;
}

void ExpectSameTaxes(const SeveranceResult& a, const SeveranceResult& b) {
    EXPECT_EQ(a.wageTax, b.wageTax);
    EXPECT_EQ(a.solidaritySurcharge, b.solidaritySurcharge);
    EXPECT_EQ(a.churchTax, b.churchTax);
}

struct Case {
    std::string name;
    SeveranceInput input;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

SeveranceInput With(SeveranceInput in, int taxClass, int churchRate, bool full) {
    in.taxClass = taxClass;
    in.churchRate = churchRate;
    in.fullTaxation = full;
    return in;
}

// ---------------------------------------------------------------------------
// 2003 computes with the rules of 2002.

class Year2003 : public ::testing::TestWithParam<Case> {};

TEST_P(Year2003, SameAs2002) {
    SeveranceInput in2002 = GetParam().input;
    in2002.year = 2002;
    SeveranceInput in2003 = GetParam().input;
    in2003.year = 2003;
    const SeveranceResult r2002 = CalcSeverance(in2002);
    const SeveranceResult r2003 = CalcSeverance(in2003);
    EXPECT_GT(r2002.wageTax, 0.0);
    ExpectSameTaxes(r2003, r2002);
    EXPECT_EQ(r2003.netSeverance, r2002.netSeverance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Year2003,
    ::testing::Values(Case{"ClassI_Fifth", Input(2002, 30000, 50000)},
                      Case{"ClassIII_Full_Church9", With(Input(2002, 45000, 80000), 3, 9, true)},
                      Case{"ClassV_Fifth_Church8", With(Input(2002, 18000, 25000), 5, 8, false)}),
    CaseName);

// ---------------------------------------------------------------------------
// The tax-free allowance only shrinks the severance that is taxed: a severance
// that much larger bears the same taxes and leaves that much more net.

struct AllowanceCase {
    std::string name;
    int year;
    int serviceYears;
    int birthYear;  // born 1 January; the age is the one at the end of the year
    double allowance;
};

void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }

class AllowanceShift : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(AllowanceShift, SameTaxesOnTheSameTaxableSeverance) {
    const AllowanceCase& c = GetParam();
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full taxation" : "one-fifth rule");
        // The lowest tier: 0 years of service at age 40.
        SeveranceInput small = With(Input(c.year, 30000, 20000), 1, 9, full);
        small.serviceYears = 0;
        small.birthYear = 1965;
        const double smallAllowance = BaseAllowance(c.year);

        SeveranceInput large = small;
        large.serviceYears = c.serviceYears;
        large.birthYear = c.birthYear;
        large.severance = small.severance - smallAllowance + c.allowance;

        const SeveranceResult rs = CalcSeverance(small);
        const SeveranceResult rl = CalcSeverance(large);
        EXPECT_GT(rs.wageTax, 0.0);
        ExpectSameTaxes(rl, rs);
        EXPECT_NEAR(rl.netSeverance - rs.netSeverance, c.allowance - smallAllowance, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, AllowanceShift,
                         ::testing::Values(AllowanceCase{"Y2002_Service20_Age55", 2002, 20, 1947, 12271},
                                           AllowanceCase{"Y2003_Service15_Age50", 2003, 15, 1953, 10226},
                                           AllowanceCase{"Y2004_Service20_Age54", 2004, 20, 1950, 9000},
                                           AllowanceCase{"Y2005_Service15_Age50", 2005, 15, 1955, 9000},
                                           AllowanceCase{"Y2005_Service14_Age60", 2005, 14, 1945, 7200},
                                           // 2006 has no allowance: age and years of service change nothing.
                                           AllowanceCase{"Y2006_Service30_Age60", 2006, 30, 1945, 0}),
                         [](const auto& info) { return info.param.name; });

// A 2005 case computed years later gives what it gave in 2005: born 1 June
// 1952, the employee was 53 in 2005 (9000 euro tax-free, no age relief), not
// the 74 of the years since.
TEST(CalcSeveranceEngine, PastYearComputedWithTheAgeOfThatYear) {
    SeveranceInput in = Input(2005, 40000, 30000);
    in.birthDay = 1;
    in.birthMonth = 6;
    in.birthYear = 1952;
    in.serviceYears = 20;
    in.insured = true;
    in.today = CalendarDate{2005, 6, 30};
    const SeveranceResult inTheYear = CalcSeverance(in);
    in.today = CalendarDate{2026, 12, 16};
    const SeveranceResult later = CalcSeverance(in);
    EXPECT_EQ(inTheYear.wageTax, 7390.0);
    ExpectSameTaxes(later, inTheYear);
    EXPECT_EQ(later.age, 53);
    EXPECT_EQ(later.taxFreePart, 9000.0);
    EXPECT_FALSE(later.wageRun.engine.Input.ALTER1);
}

TEST(CalcSeveranceEngine, SeveranceWithinTheAllowanceIsNotTaxed) {
    for (int year : {2002, 2003, 2004, 2005}) {
        SCOPED_TRACE(year);
        SeveranceInput in = With(Input(year, 40000, 7200), 1, 9, true);
        const SeveranceResult r = CalcSeverance(in);
        EXPECT_EQ(r.wageTax, 0.0);
        EXPECT_EQ(r.solidaritySurcharge, 0.0);
        EXPECT_EQ(r.churchTax, 0.0);
        EXPECT_EQ(r.netSeverance, 7200.0);
    }
}

// ---------------------------------------------------------------------------
// The one-fifth rule against full taxation.

class OneFifthRule : public ::testing::TestWithParam<Case> {};

// The progressive tariff taxes one fifth at a lower rate than the whole.
TEST_P(OneFifthRule, CheaperThanFullTaxation) {
    SeveranceInput in = GetParam().input;
    in.fullTaxation = false;
    const SeveranceResult fifth = CalcSeverance(in);
    in.fullTaxation = true;
    const SeveranceResult full = CalcSeverance(in);
    EXPECT_GT(fifth.wageTax, 0.0);
    EXPECT_LT(fifth.wageTax, full.wageTax);
    EXPECT_LT(fifth.churchTax, full.churchTax);
    EXPECT_GT(fifth.netSeverance, full.netSeverance);
}

// Five times the tax that a fifth of the severance bears on top of the wage.
TEST_P(OneFifthRule, FiveTimesTheTaxOnAFifth) {
    SeveranceInput in = GetParam().input;
    in.fullTaxation = false;
    const SeveranceResult fifth = CalcSeverance(in);
    const double allowance = BaseAllowance(in.year);
    in.fullTaxation = true;
    in.severance = (in.severance - allowance) / 5 + allowance;
    const SeveranceResult fullOnAFifth = CalcSeverance(in);
    EXPECT_DOUBLE_EQ(fifth.wageTax, 5 * fullOnAFifth.wageTax);
    EXPECT_DOUBLE_EQ(fifth.solidaritySurcharge, 5 * fullOnAFifth.solidaritySurcharge);
    EXPECT_DOUBLE_EQ(fifth.churchTax, 5 * fullOnAFifth.churchTax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneFifthRule,
    ::testing::Values(Case{"Y2002_ClassI", With(Input(2002, 30000, 57200), 1, 9, false)},
                      Case{"Y2004_ClassIII", With(Input(2004, 45000, 107200), 3, 8, false)},
                      Case{"Y2005_ClassI_NoWage", With(Input(2005, 0, 107200), 1, 9, false)},
                      Case{"Y2006_ClassIV", With(Input(2006, 25000, 50000), 4, 9, false)}),
    CaseName);

// Without a wage, a fifth of 30000 euro taxable stays below the basic allowance
// of every year (7235 euro in 2002, 7664 euro from 2004): no tax at all under
// the one-fifth rule, while the whole 30000 euro are taxed in full.
TEST(CalcSeveranceEngine, FifthBelowTheBasicAllowanceIsTaxFree) {
    for (int year : {2002, 2003, 2004, 2005, 2006}) {
        SCOPED_TRACE(year);
        const double severance = 30000 + BaseAllowance(year);
        SeveranceInput in = With(Input(year, 0, severance), 1, 9, false);
        const SeveranceResult fifth = CalcSeverance(in);
        EXPECT_EQ(fifth.wageTax, 0.0);
        EXPECT_EQ(fifth.solidaritySurcharge, 0.0);
        EXPECT_EQ(fifth.churchTax, 0.0);
        EXPECT_EQ(fifth.netSeverance, severance);

        in.fullTaxation = true;
        const SeveranceResult full = CalcSeverance(in);
        EXPECT_GT(full.wageTax, 0.0);
        EXPECT_LT(full.netSeverance, severance);
    }
}

// In class V the tax can fall by a euro where the wage rises by one: under
// full taxation that shows as a negative tax on the severance, while the
// one-fifth rule takes the difference without its sign.
TEST(CalcSeveranceEngine, FullTaxationKeepsTheSignInClassV) {
    SeveranceInput in = With(Input(2006, 19500, 1), 5, 0, true);
    const SeveranceResult full = CalcSeverance(in);
    EXPECT_LT(full.wageTax, 0.0);
    EXPECT_EQ(full.netSeverance, 1 - full.wageTax - full.solidaritySurcharge);

    in.fullTaxation = false;
    in.severance = 5;
    EXPECT_GE(CalcSeverance(in).wageTax, 0.0);
}

// ---------------------------------------------------------------------------
// Church tax: without child allowances its base is the wage tax itself, so the
// church tax is 8 % or 9 % of the wage tax on the severance; the wage tax and
// the surcharge do not depend on church membership.

struct ChurchCase {
    std::string name;
    int churchRate;
    double rate;
};

void PrintTo(const ChurchCase& c, std::ostream* os) { *os << c.name; }

class ChurchTax : public ::testing::TestWithParam<ChurchCase> {};

TEST_P(ChurchTax, RateOfTheWageTax) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full taxation" : "one-fifth rule");
        const SeveranceResult none = CalcSeverance(With(Input(2005, 35000, 60000), 1, 0, full));
        const SeveranceResult r =
            CalcSeverance(With(Input(2005, 35000, 60000), 1, GetParam().churchRate, full));
        EXPECT_EQ(none.churchTax, 0.0);
        EXPECT_EQ(r.wageTax, none.wageTax);
        EXPECT_EQ(r.solidaritySurcharge, none.solidaritySurcharge);
        EXPECT_NEAR(r.churchTax, r.wageTax * GetParam().rate, 1e-6);
        EXPECT_NEAR(r.netSeverance, none.netSeverance - r.churchTax, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, ChurchTax,
                         ::testing::Values(ChurchCase{"Percent8", 8, 0.08}, ChurchCase{"Percent9", 9, 0.09}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
