// The severance calculation against a stand-in engine whose taxes are simple
// functions of the wage, so that every engine input and every combination of
// the two runs can be checked by hand.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "severance_calc.h"
#include "severance_person.h"

namespace {

struct EngineRun {
    int year;
    int tableStep;
    CInputParms input;
};

// Records every run and answers with `taxes(RE4)`.
class RecordingEngine final : public IWageTaxEngine {
public:
    explicit RecordingEngine(std::function<COutputParms(double re4)> taxes) : m_taxes(std::move(taxes)) {}

    CSteuerBerechnung Run(int year, int tableStep, const CInputParms& input) const override {
        runs.push_back(EngineRun{year, tableStep, input});
        CSteuerBerechnung engine;
        engine.Year = year;
        engine.TableStep = tableStep;
        engine.Input = input;
        engine.Output = m_taxes(input.RE4);
        return engine;
    }

    mutable std::vector<EngineRun> runs;

private:
    std::function<COutputParms(double)> m_taxes;
};

// A flat tax: 20 % wage tax, 5.5 % surcharge on it, the wage tax as church-tax base.
COutputParms FlatTaxes(double re4) {
    COutputParms out;
    out.LSTLZZ = re4 * 0.2;
    out.SOLZLZZ = out.LSTLZZ * 0.055;
    out.BK = out.LSTLZZ;
    return out;
}

// A tax that falls as the wage rises, as the tax of class V can over a short stretch.
COutputParms FallingTaxes(double re4) {
    COutputParms out;
    out.LSTLZZ = 1'000'000.0 - re4 * 0.1;
    out.SOLZLZZ = 50'000.0 - re4 * 0.01;
    out.BK = out.LSTLZZ;
    return out;
}

// Born 1 January 1960, today 1 July 2005: age 45, tax class I, no church, the
// one-fifth rule; 30000 wage, 20000 severance, 5 years of service.
SeveranceInput BaseInput() {
    return SeverancePerson()
        .Wage(30000)
        .Severance(20000)
        .ServiceYears(5)
        .Born(1, 1, 1960)
        .Today(CalendarDate{2005, 7, 1})
        .Year(2005)
        .TaxClass(1)
        .ChurchRate(0)
        .Insured()
        .FullTaxation(false);
}

TEST(CalcSeverance, TwoRunsWithTheSameInputsButTheWage) {
    SeveranceInput in = BaseInput();
    in.taxClass = 3;
    in.churchRate = 9;
    in.insured = false;
    RecordingEngine engine(FlatTaxes);
    CalcSeverance(in, engine);

    ASSERT_EQ(engine.runs.size(), 2u);
    for (const EngineRun& run : engine.runs) {
        EXPECT_EQ(run.year, 2005);
        EXPECT_EQ(run.tableStep, 36);
        EXPECT_EQ(run.input.LZZ, 1);
        EXPECT_EQ(run.input.STKL, 3);
        EXPECT_TRUE(run.input.KRV);
        EXPECT_EQ(run.input.R, 1);
        EXPECT_FALSE(run.input.ALTER1);
        EXPECT_EQ(run.input.VBEZ, 0.0);
        EXPECT_EQ(run.input.HINZUR, 0.0);
        EXPECT_EQ(run.input.WFUNDF, 0.0);
        EXPECT_EQ(run.input.ZKF, 0.0);
        EXPECT_EQ(run.input.SONSTB, 0.0);
        EXPECT_EQ(run.input.VMT, 0.0);
        EXPECT_EQ(run.input.JRE4, 0.0);
    }
}

struct SelectionCase {
    std::string name;
    int taxClass;
    int churchRate;
    bool insured;
    int stkl;
    int r;
    bool krv;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class CalcSeveranceSelections : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(CalcSeveranceSelections, BecomeEngineInputs) {
    const SelectionCase& c = GetParam();
    SeveranceInput in = BaseInput();
    in.taxClass = c.taxClass;
    in.churchRate = c.churchRate;
    in.insured = c.insured;
    RecordingEngine engine(FlatTaxes);
    CalcSeverance(in, engine);

    ASSERT_EQ(engine.runs.size(), 2u);
    for (const EngineRun& run : engine.runs) {
        EXPECT_EQ(run.input.STKL, c.stkl);
        EXPECT_EQ(run.input.R, c.r);
        EXPECT_EQ(run.input.KRV, c.krv);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, CalcSeveranceSelections,
                         ::testing::Values(
                             // Liable to social insurance keeps the full provision lump sum.
                             SelectionCase{"ClassI_NoChurch_Insured", 1, 0, true, 1, 0, false},
                             SelectionCase{"ClassVI_Church9_NotInsured", 6, 9, false, 6, 1, true},
                             SelectionCase{"ClassV_Church8_Insured", 5, 8, true, 5, 1, false},
                             SelectionCase{"ChurchRateNotInTheList", 1, 7, true, 1, 0, false}),
                         [](const auto& info) { return info.param.name; });

struct YearCase {
    int year;
    int engineYear;
};

class CalcSeveranceYears : public ::testing::TestWithParam<YearCase> {};

TEST_P(CalcSeveranceYears, EngineRulesOfTheYear) {
    SeveranceInput in = BaseInput();
    in.year = GetParam().year;
    RecordingEngine engine(FlatTaxes);
    const SeveranceResult r = CalcSeverance(in, engine);
    EXPECT_EQ(r.engineYear, GetParam().engineYear);
    EXPECT_EQ(r.chart, nullptr);
    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_EQ(engine.runs[0].year, GetParam().engineYear);
    EXPECT_EQ(engine.runs[1].year, GetParam().engineYear);
}

// 2003 kept the rules of 2002; a year outside the list counts as its first, 2002.
INSTANTIATE_TEST_SUITE_P(Years, CalcSeveranceYears,
                         ::testing::Values(YearCase{2002, 2002}, YearCase{2003, 2002}, YearCase{2004, 2004},
                                           YearCase{2005, 2005}, YearCase{2006, 2006}, YearCase{2001, 2002},
                                           YearCase{2027, 2002}),
                         [](const auto& info) {
                             return "Year" + std::to_string(info.param.year) + "_Rules" +
                                    std::to_string(info.param.engineYear);
                         });

// The tax-free allowance shows as the gap between the severance and what the
// second run adds to the wage.
struct AllowanceCase {
    std::string name;
    int year;
    int serviceYears;
    CalendarDate birth;  // today is 1 July 2005
    double allowance;
};

void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }

class CalcSeveranceAllowance : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(CalcSeveranceAllowance, TakenOffTheSeverance) {
    const AllowanceCase& c = GetParam();
    SeveranceInput in = BaseInput();
    in.year = c.year;
    in.serviceYears = c.serviceYears;
    in.birthDay = c.birth.day;
    in.birthMonth = c.birth.month;
    in.birthYear = c.birth.year;
    in.fullTaxation = true;
    RecordingEngine engine(FlatTaxes);
    CalcSeverance(in, engine);

    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_EQ(engine.runs[0].input.RE4, 3'000'000.0);
    EXPECT_EQ(engine.runs[1].input.RE4 - engine.runs[0].input.RE4, (20000 - c.allowance) * 100);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, CalcSeveranceAllowance,
    ::testing::Values(AllowanceCase{"Service20_Age55", 2005, 20, {1950, 7, 1}, 11000},
                      AllowanceCase{"Service20_Age54_BirthdayTomorrow", 2005, 20, {1950, 7, 2}, 9000},
                      AllowanceCase{"Service19_Age60", 2005, 19, {1945, 1, 1}, 9000},
                      AllowanceCase{"Service15_Age50", 2005, 15, {1955, 6, 30}, 9000},
                      AllowanceCase{"Service15_Age49", 2005, 15, {1955, 8, 1}, 7200},
                      AllowanceCase{"Service14_Age60", 2005, 14, {1945, 1, 1}, 7200},
                      AllowanceCase{"Service0_Age20", 2005, 0, {1985, 1, 1}, 7200},
                      // For a year past, the age is the one reached by its end.
                      AllowanceCase{"Year2003_Service20_Age55", 2003, 20, {1948, 12, 31}, 12271},
                      AllowanceCase{"Year2003_Service20_Age54", 2003, 20, {1949, 1, 1}, 10226},
                      AllowanceCase{"Year2002_Service15_Age50", 2002, 15, {1952, 12, 31}, 10226},
                      AllowanceCase{"Year2002_Service15_Age49", 2002, 15, {1953, 1, 1}, 8181},
                      // The allowance was abolished for 2006.
                      AllowanceCase{"Year2006_Service20_Age60", 2006, 20, {1945, 1, 1}, 0},
                      AllowanceCase{"Year2006_Service0_Age20", 2006, 0, {1985, 1, 1}, 0}),
    [](const auto& info) { return info.param.name; });

// Age relief from 65: the birthday counts once today's month is past the birth
// month, whatever the day of the month, or in the birth month from the birth day on.
struct BirthdayCase {
    std::string name;
    CalendarDate birth;
    CalendarDate today;
    bool ageRelief;
};

void PrintTo(const BirthdayCase& c, std::ostream* os) { *os << c.name; }

class CalcSeveranceBirthday : public ::testing::TestWithParam<BirthdayCase> {};

TEST_P(CalcSeveranceBirthday, AgeReliefFrom65) {
    const BirthdayCase& c = GetParam();
    SeveranceInput in = BaseInput();
    in.year = 2006;  // the date of calculation lies in the year of calculation
    in.birthDay = c.birth.day;
    in.birthMonth = c.birth.month;
    in.birthYear = c.birth.year;
    in.today = c.today;
    RecordingEngine engine(FlatTaxes);
    CalcSeverance(in, engine);
    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_EQ(engine.runs[0].input.ALTER1, c.ageRelief);
    EXPECT_EQ(engine.runs[1].input.ALTER1, c.ageRelief);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheBirthday, CalcSeveranceBirthday,
    ::testing::Values(BirthdayCase{"LaterMonthEarlierDay", {1941, 3, 20}, {2006, 5, 10}, true},
                      BirthdayCase{"SameMonthDayAhead", {1941, 5, 20}, {2006, 5, 10}, false},
                      BirthdayCase{"OnTheBirthday", {1941, 5, 10}, {2006, 5, 10}, true},
                      BirthdayCase{"DayBeforeTheBirthday", {1941, 5, 11}, {2006, 5, 10}, false},
                      BirthdayCase{"EarlierMonthLaterDay", {1941, 6, 1}, {2006, 5, 31}, false},
                      BirthdayCase{"Age66", {1940, 12, 31}, {2006, 5, 10}, true},
                      // Birth-date parts that are not numbers read as 0: born in the year 0,
                      // which is no living person's birth and counts as no age.
                      BirthdayCase{"NoBirthDate", {0, 0, 0}, {2006, 5, 10}, false}),
    [](const auto& info) { return info.param.name; });

// The age is taken on the date of calculation, but at the latest on 31 December
// of the year of calculation: a year past is computed with the age of its end.
struct AgeDateCase {
    std::string name;
    int year;
    CalendarDate today;
    CalendarDate birth;
    CalendarDate ageDate;
    int age;
};

void PrintTo(const AgeDateCase& c, std::ostream* os) { *os << c.name; }

class CalcSeveranceAgeDate : public ::testing::TestWithParam<AgeDateCase> {};

TEST_P(CalcSeveranceAgeDate, AtTheLatestTheLastDayOfTheYear) {
    const AgeDateCase& c = GetParam();
    SeveranceInput in = BaseInput();
    in.year = c.year;
    in.today = c.today;
    in.birthDay = c.birth.day;
    in.birthMonth = c.birth.month;
    in.birthYear = c.birth.year;
    RecordingEngine engine(FlatTaxes);
    const SeveranceResult r = CalcSeverance(in, engine);
    EXPECT_EQ(r.ageDate.year, c.ageDate.year);
    EXPECT_EQ(r.ageDate.month, c.ageDate.month);
    EXPECT_EQ(r.ageDate.day, c.ageDate.day);
    EXPECT_EQ(r.age, c.age);
    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_EQ(engine.runs[0].input.ALTER1, c.age >= 65);
    EXPECT_EQ(engine.runs[1].input.ALTER1, c.age >= 65);
}

INSTANTIATE_TEST_SUITE_P(
    Bound, CalcSeveranceAgeDate,
    ::testing::Values(
        AgeDateCase{"InsideTheYear", 2005, {2005, 6, 30}, {1952, 6, 1}, {2005, 6, 30}, 53},
        AgeDateCase{"YearsLater", 2005, {2026, 12, 16}, {1952, 6, 1}, {2005, 12, 31}, 53},
        AgeDateCase{"LastDayOfTheYear", 2005, {2005, 12, 31}, {1941, 1, 1}, {2005, 12, 31}, 64},
        // Without the bound this person would be 65 and get the age relief.
        AgeDateCase{"FirstDayAfterTheYear", 2005, {2006, 1, 1}, {1941, 1, 1}, {2005, 12, 31}, 64},
        AgeDateCase{"BornOn31December", 2005, {2026, 12, 16}, {1940, 12, 31}, {2005, 12, 31}, 65},
        AgeDateCase{"BornOn1January", 2005, {2026, 12, 16}, {1941, 1, 1}, {2005, 12, 31}, 64},
        AgeDateCase{"BeforeTheYear", 2005, {2004, 3, 1}, {1950, 3, 2}, {2004, 3, 1}, 53},
        AgeDateCase{"Year2003", 2003, {2005, 7, 1}, {1938, 12, 31}, {2003, 12, 31}, 65}),
    [](const auto& info) { return info.param.name; });

// A year, tax class or church-tax rate outside its list counts as the list's
// first item: 2002, class I, no church tax.
struct OutsideCase {
    std::string name;
    std::vector<int> outside;
    void (*set)(SeveranceInput&, int);
    int first;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class CalcSeveranceOutside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(CalcSeveranceOutside, CountsAsTheFirstItem) {
    const OutsideCase& c = GetParam();
    SeveranceInput first = BaseInput();
    c.set(first, c.first);
    RecordingEngine expected(FlatTaxes);
    const SeveranceResult expectedResult = CalcSeverance(first, expected);
    ASSERT_EQ(expected.runs.size(), 2u);

    for (int value : c.outside) {
        SCOPED_TRACE(value);
        SeveranceInput in = first;
        c.set(in, value);
        RecordingEngine engine(FlatTaxes);
        const SeveranceResult r = CalcSeverance(in, engine);
        ASSERT_EQ(engine.runs.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(engine.runs[i].year, expected.runs[i].year);
            EXPECT_EQ(engine.runs[i].input.STKL, expected.runs[i].input.STKL);
            EXPECT_EQ(engine.runs[i].input.R, expected.runs[i].input.R);
            EXPECT_EQ(engine.runs[i].input.RE4, expected.runs[i].input.RE4);
        }
        EXPECT_EQ(r.year, expectedResult.year);
        EXPECT_EQ(r.taxFreePart, expectedResult.taxFreePart);
        EXPECT_EQ(r.churchTax, expectedResult.churchTax);
        EXPECT_EQ(r.netSeverance, expectedResult.netSeverance);
    }
}

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(Lists, CalcSeveranceOutside,
                         ::testing::Values(OutsideCase{"Year",
                                                       {-1, 0, 2001, 2027, kIntMin, kIntMax},
                                                       [](SeveranceInput& in, int v) { in.year = v; },
                                                       2002},
                                           OutsideCase{"TaxClass",
                                                       {-1, 0, 7, kIntMin, kIntMax},
                                                       [](SeveranceInput& in, int v) { in.taxClass = v; },
                                                       1},
                                           OutsideCase{"ChurchRate",
                                                       {-8, 1, 2, 7, 10, kIntMin, kIntMax},
                                                       [](SeveranceInput& in, int v) { in.churchRate = v; },
                                                       0}),
                         [](const auto& info) { return info.param.name; });

// The tax-free part by year, age and years of service: 2002 and 2003 with their
// own amounts, 2004 and 2005 lower, none from 2006 unless the severance was
// agreed before 2006 and is paid before 2008.
TEST(CalcSeverance, TaxFreePartByYear) {
    struct Case {
        int year;
        bool agreedBefore2006;
        double base, from50, from55;
    };
    const Case cases[] = {
        {2002, false, 8181, 10226, 12271},
        {2003, false, 8181, 10226, 12271},
        {2004, false, 7200, 9000, 11000},
        {2005, false, 7200, 9000, 11000},
        {2005, true, 7200, 9000, 11000},
        {2006, false, 0, 0, 0},
        {2006, true, 7200, 9000, 11000},
        {2007, true, 7200, 9000, 11000},
        {2008, true, 0, 0, 0},
        {2026, false, 0, 0, 0},
    };
    // Today is the last day of each year: 49 and 14 years, 50 and 15, 55 and 20.
    struct Person {
        int ageAtTheEnd;
        int serviceYears;
    };
    const Person people[] = {{49, 14}, {50, 15}, {55, 20}};
    for (const Case& c : cases) {
        const double expected[] = {c.base, c.from50, c.from55};
        for (int tier = 0; tier < 3; ++tier) {
            SCOPED_TRACE(std::to_string(c.year) + (c.agreedBefore2006 ? " agreed before 2006" : "") +
                         ", tier " + std::to_string(tier));
            SeveranceInput in = BaseInput();
            in.year = c.year;
            in.agreedBefore2006 = c.agreedBefore2006;
            in.today = CalendarDate{c.year, 12, 31};
            in.birthYear = c.year - people[tier].ageAtTheEnd;
            in.serviceYears = people[tier].serviceYears;
            RecordingEngine engine(FlatTaxes);
            const SeveranceResult r = CalcSeverance(in, engine);
            EXPECT_EQ(r.taxFreePart, expected[tier]);
            EXPECT_EQ(r.taxableSeverance, 20000 - expected[tier]);
        }
    }
}

TEST(CalcSeverance, ResultShowsItsWork) {
    SeveranceInput in = BaseInput();  // severance 20000, 7200 tax-free, the one-fifth rule
    in.churchRate = 8;
    RecordingEngine engine(FlatTaxes);
    const SeveranceResult r = CalcSeverance(in, engine);
    EXPECT_EQ(r.age, 45);
    EXPECT_EQ(r.taxFreePart, 7200.0);
    EXPECT_EQ(r.taxableSeverance, 12800.0);
    EXPECT_EQ(r.churchRate, 8.0);
    EXPECT_EQ(r.engineYear, 2005);
    // The runs are the engine's own records, and their euro amounts are read from them.
    EXPECT_EQ(r.wageRun.engine.Input.RE4, 3'000'000.0);
    EXPECT_EQ(r.severanceRun.engine.Input.RE4, 3'000'000.0 + 12800 * 0.2 * 100);
    for (const SeveranceRun* run : {&r.wageRun, &r.severanceRun}) {
        EXPECT_EQ(run->wageTax, run->engine.Output.LSTLZZ * 0.01);
        EXPECT_EQ(run->surcharge, run->engine.Output.SOLZLZZ * 0.01);
        EXPECT_NEAR(run->churchTax, run->engine.Output.BK * 0.08 * 0.01, 1e-9);
    }
    EXPECT_NEAR(r.wageTax, (r.severanceRun.wageTax - r.wageRun.wageTax) * 5, 1e-9);
}

// A birth before 1900, or after the day the age is taken on, is no living
// person's: it counts as age 0, so no age relief and the lowest tax-free tier,
// and no birth year overflows the age arithmetic.
TEST(CalcSeverance, ImpossibleBirthCountsAsNoAge) {
    struct Case {
        CalendarDate birth;
        int year;
        std::int64_t age;
    };
    const Case cases[] = {
        {{kIntMin, 1, 1}, 2005, 0},
        {{kIntMax, 1, 1}, 2005, 0},
        {{1899, 12, 31}, 2005, 0},
        {{1900, 1, 1}, 2005, 105},
        {{2005, 7, 2}, 2005, 0},
        {{2005, 7, 1}, 2005, 0},
        // For 2003 the age is taken on 31 December 2003.
        {{2004, 1, 1}, 2003, 0},
        {{1940, 1, 1}, 2003, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.birth.year) + "-" + std::to_string(c.birth.month) + "-" +
                     std::to_string(c.birth.day) + " in " + std::to_string(c.year));
        SeveranceInput in = BaseInput();  // today 1 July 2005
        in.year = c.year;
        in.birthDay = c.birth.day;
        in.birthMonth = c.birth.month;
        in.birthYear = c.birth.year;
        in.serviceYears = 30;
        RecordingEngine engine(FlatTaxes);
        const SeveranceResult r = CalcSeverance(in, engine);
        EXPECT_EQ(r.age, c.age);
        ASSERT_EQ(engine.runs.size(), 2u);
        EXPECT_EQ(engine.runs[0].input.ALTER1, c.age >= 65);
        if (c.age == 0) {
            EXPECT_EQ(r.taxFreePart, c.year <= 2003 ? 8181.0 : 7200.0);
        }
    }
}

struct WageCase {
    std::string name;
    double wage;
    double allowances;
    double severance;
    bool full;
    double wageRE4;
    double secondRE4;
};

void PrintTo(const WageCase& c, std::ostream* os) { *os << c.name; }

class CalcSeveranceWages : public ::testing::TestWithParam<WageCase> {};

TEST_P(CalcSeveranceWages, RunsInCents) {
    const WageCase& c = GetParam();
    SeveranceInput in = BaseInput();  // allowance 7200
    in.wage = c.wage;
    in.allowances = c.allowances;
    in.severance = c.severance;
    in.fullTaxation = c.full;
    RecordingEngine engine(FlatTaxes);
    CalcSeverance(in, engine);
    ASSERT_EQ(engine.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(engine.runs[0].input.RE4, c.wageRE4);
    EXPECT_DOUBLE_EQ(engine.runs[1].input.RE4, c.secondRE4);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CalcSeveranceWages,
    ::testing::Values(WageCase{"Full", 30000, 1000, 17200, true, 2'900'000, 3'900'000},
                      WageCase{"Fifth", 30000, 1000, 17200, false, 2'900'000, 3'100'000},
                      WageCase{"FifthOfCents", 30000.01, 0, 7200.05, false, 3'000'001, 3'000'002},
                      WageCase{"AllowancesAboveWage", 1000, 5000, 17200, true, 0, 1'000'000},
                      WageCase{"SeveranceBelowAllowance", 30000, 0, 5000, true, 3'000'000, 3'000'000},
                      WageCase{"NegativeSeverance", 30000, 0, -5000, false, 3'000'000, 3'000'000}),
    [](const auto& info) { return info.param.name; });

TEST(CalcSeverance, OneFifthRuleTakesFiveTimesTheTaxOnTheFifth) {
    SeveranceInput in = BaseInput();  // severance 20000, allowance 7200: 12800 taxable
    in.churchRate = 9;
    RecordingEngine engine(FlatTaxes);
    const SeveranceResult r = CalcSeverance(in, engine);
    // The fifth, 2560 euro, bears 512 euro wage tax; five times that is 2560.
    EXPECT_NEAR(r.wageTax, 2560.0, 1e-9);
    EXPECT_NEAR(r.solidaritySurcharge, 2560.0 * 0.055, 1e-9);
    EXPECT_NEAR(r.churchTax, 2560.0 * 0.09, 1e-9);
    EXPECT_NEAR(r.netSeverance, 20000 - 2560.0 * (1 + 0.055 + 0.09), 1e-9);
}

TEST(CalcSeverance, ChurchTaxIsTheRateOfTheBaseDifference) {
    struct Case {
        int churchRate;
        double rate;
    };
    for (const Case c : {Case{0, 0.0}, Case{8, 0.08}, Case{9, 0.09}, Case{-1, 0.0}}) {
        SCOPED_TRACE(c.churchRate);
        SeveranceInput in = BaseInput();
        in.churchRate = c.churchRate;
        in.fullTaxation = true;
        RecordingEngine engine(FlatTaxes);
        const SeveranceResult r = CalcSeverance(in, engine);
        // 12800 taxable: 2560 euro more wage tax, which the stand-in takes as the base.
        EXPECT_NEAR(r.wageTax, 2560.0, 1e-9);
        EXPECT_NEAR(r.churchTax, 2560.0 * c.rate, 1e-9);
        EXPECT_NEAR(r.netSeverance, 20000 - 2560.0 * (1 + 0.055 + c.rate), 1e-9);
    }
}

TEST(CalcSeverance, FallingTaxKeepsItsSignOnlyUnderFullTaxation) {
    SeveranceInput in = BaseInput();
    in.churchRate = 8;
    RecordingEngine engine(FallingTaxes);

    in.fullTaxation = true;
    const SeveranceResult full = CalcSeverance(in, engine);
    // 12800 euro more wage lowers the stand-in's tax by 1280 euro.
    EXPECT_NEAR(full.wageTax, -1280.0, 1e-9);
    EXPECT_NEAR(full.solidaritySurcharge, -128.0, 1e-9);
    EXPECT_NEAR(full.churchTax, -1280.0 * 0.08, 1e-9);
    EXPECT_NEAR(full.netSeverance, 20000 + 1280.0 + 128.0 + 102.4, 1e-9);

    in.fullTaxation = false;
    const SeveranceResult fifth = CalcSeverance(in, engine);
    EXPECT_NEAR(fifth.wageTax, 1280.0, 1e-9);
    EXPECT_NEAR(fifth.solidaritySurcharge, 128.0, 1e-9);
    EXPECT_NEAR(fifth.churchTax, 1280.0 * 0.08, 1e-9);
    EXPECT_NEAR(fifth.netSeverance, 20000 - 1280.0 - 128.0 - 102.4, 1e-9);
}

TEST(CalcSeverance, SeveranceWithinTheAllowanceIsNotTaxed) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        SeveranceInput in = BaseInput();
        in.severance = 7200;
        in.churchRate = 9;
        in.fullTaxation = full;
        RecordingEngine engine(FlatTaxes);
        const SeveranceResult r = CalcSeverance(in, engine);
        EXPECT_EQ(r.wageTax, 0.0);
        EXPECT_EQ(r.solidaritySurcharge, 0.0);
        EXPECT_EQ(r.churchTax, 0.0);
        EXPECT_EQ(r.netSeverance, 7200.0);
    }
}

}  // namespace
