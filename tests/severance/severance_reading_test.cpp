// How the calculator reads years of service, the birth date and the selections.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "severance_reading.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct ServiceYearsCase {
    std::string name;
    std::string text;
    int years;
};

void PrintTo(const ServiceYearsCase& c, std::ostream* os) { *os << c.name; }

class ReadServiceYearsTest : public ::testing::TestWithParam<ServiceYearsCase> {};

TEST_P(ReadServiceYearsTest, WholeYears) {
    EXPECT_EQ(ReadServiceYears(GetParam().text), GetParam().years) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadServiceYearsTest,
                         ::testing::Values(ServiceYearsCase{"Empty", "", 0},
                                           ServiceYearsCase{"Whole", "20", 20},
                                           ServiceYearsCase{"HalfRoundsUp", "14.5", 15},
                                           ServiceYearsCase{"CommaHalfRoundsUp", "14,5", 15},
                                           ServiceYearsCase{"BelowHalf", "14,49", 14},
                                           ServiceYearsCase{"NegativeHalf", "-2,5", -3},
                                           ServiceYearsCase{"TrailingText", "12 Jahre", 12},
                                           ServiceYearsCase{"NoNumber", "zwanzig", 0},
                                           ServiceYearsCase{"IntMax", "2147483647", kIntMax},
                                           ServiceYearsCase{"BeyondInt", "2147483648", kIntMax},
                                           ServiceYearsCase{"Huge", "1e400", kIntMax},
                                           ServiceYearsCase{"HugeNegative", "-1e400", kIntMin}),
                         [](const auto& info) { return info.param.name; });

TEST(ClampToInt, HoldsEveryDoubleInRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int expected;
    };
    for (const Case c :
         {Case{3.0, 3}, Case{-3.0, -3}, Case{2147483647.0, kIntMax}, Case{2147483648.0, kIntMax},
          Case{-2147483648.0, kIntMin}, Case{-2147483649.0, kIntMin}, Case{1e300, kIntMax},
          Case{inf, kIntMax}, Case{-inf, kIntMin}, Case{std::nan(""), 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ClampToInt(c.value), c.expected);
    }
}

struct BirthCase {
    std::string name;
    std::string text;
    std::optional<BirthDateParts> parts;
};

void PrintTo(const BirthCase& c, std::ostream* os) { *os << c.name; }

class SplitBirthDateTest : public ::testing::TestWithParam<BirthCase> {};

TEST_P(SplitBirthDateTest, DayMonthYear) {
    const BirthCase& c = GetParam();
    const std::optional<BirthDateParts> parts = SplitBirthDate(c.text);
    ASSERT_EQ(parts.has_value(), c.parts.has_value()) << '"' << c.text << '"';
    if (!parts) return;
    EXPECT_EQ(parts->day, c.parts->day);
    EXPECT_EQ(parts->month, c.parts->month);
    EXPECT_EQ(parts->year, c.parts->year);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitBirthDateTest,
    ::testing::Values(BirthCase{"Plain", "20.05.1950", BirthDateParts{20, 5, 1950}},
                      BirthCase{"Blanks", "  1 . 2 . 3 ", BirthDateParts{1, 2, 3}},
                      BirthCase{"RunOfPoints", "1..2.3", BirthDateParts{1, 2, 3}},
                      BirthCase{"LeadingPoint", ".1.2.3", BirthDateParts{1, 2, 3}},
                      BirthCase{"TrailingPoint", "1.2.3.", BirthDateParts{1, 2, 3}},
                      BirthCase{"FurtherPartsIgnored", "1.2.3.4", BirthDateParts{1, 2, 3}},
                      BirthCase{"LeadingDigitsOnly", "1x.2y.1950z", BirthDateParts{1, 2, 1950}},
                      BirthCase{"PartWithoutNumber", "xx.05.1950", BirthDateParts{0, 5, 1950}},
                      BirthCase{"PartBeyondInt", "1.1.99999999999", BirthDateParts{1, 1, kIntMax}},
                      BirthCase{"Empty", "", std::nullopt}, BirthCase{"TwoParts", "1.1", std::nullopt},
                      BirthCase{"TwoPartsWithRun", "1..3", std::nullopt},
                      BirthCase{"OtherSeparator", "20/05/1950", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(ReadSeveranceInput, ReadsEveryEntry) {
    SeveranceEntries entries;
    entries.wage = "45000,5";
    entries.allowances = "1.000,00";  // a point is a decimal mark: reads as 1
    entries.severance = "20000.125";  // rounds to cents, the half away from zero
    entries.serviceYears = "14.5";
    entries.birthDate = "20.05.1950";
    entries.values.year = 2003;
    entries.values.taxClass = 3;
    entries.values.churchRate = 8;
    entries.values.insured = true;
    entries.values.fullTaxation = true;

    const SeveranceReading reading = ReadSeveranceInput(entries, FixedClock(CalendarDate{2005, 7, 1}));
    const std::optional<SeveranceInput>& in = reading.input;
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->wage, 45000.5);
    EXPECT_EQ(in->allowances, 1.0);
    EXPECT_EQ(in->severance, 20000.13);
    EXPECT_EQ(in->serviceYears, 15);
    EXPECT_EQ(in->birthDay, 20);
    EXPECT_EQ(in->birthMonth, 5);
    EXPECT_EQ(in->birthYear, 1950);
    EXPECT_EQ(in->today.year, 2005);
    EXPECT_EQ(in->today.month, 7);
    EXPECT_EQ(in->today.day, 1);
    EXPECT_EQ(in->year, 2003);
    EXPECT_EQ(in->taxClass, 3);
    EXPECT_EQ(in->churchRate, 8);
    EXPECT_TRUE(in->insured);
    EXPECT_TRUE(in->fullTaxation);
}

// lohmira-calc gives some entries as values (numbers of a JSON line): those are
// taken as they stand, and only the birth date's possibility is noted.
TEST(ReadSeveranceInput, EntryWithoutTextKeepsItsValue) {
    SeveranceEntries entries;
    entries.values.wage = 40000;
    entries.values.severance = 30000;
    entries.values.serviceYears = 12;
    entries.values.birthDay = 2;
    entries.values.birthMonth = 7;
    entries.values.birthYear = 2005;
    const SeveranceReading reading = ReadSeveranceInput(entries, FixedClock(CalendarDate{2005, 7, 1}));
    ASSERT_TRUE(reading.input.has_value());
    EXPECT_EQ(reading.input->wage, 40000.0);
    EXPECT_EQ(reading.input->severance, 30000.0);
    EXPECT_EQ(reading.input->serviceYears, 12);
    EXPECT_EQ(reading.input->birthYear, 2005);
    ASSERT_EQ(reading.notes.size(), 1u);
    EXPECT_EQ(reading.notes[0].kind, ReadingNoteKind::BirthAfterAgeDate);
    EXPECT_EQ(reading.notes[0].text, "2.7.2005");
    EXPECT_EQ(reading.notes[0].value, 20050701.0);
}

TEST(ReadSeveranceInput, NothingWithoutACompleteBirthDate) {
    SeveranceEntries entries;
    entries.wage = "30000";
    entries.severance = "20000";
    entries.birthDate = "1.1";
    const SeveranceReading reading = ReadSeveranceInput(entries, FixedClock(CalendarDate{2005, 7, 1}));
    EXPECT_FALSE(reading.input);
    EXPECT_EQ(reading.refusal, ReadingRefusal::IncompleteBirthDate);
}

// A year computed by a flow chart holds the wage less the allowances plus the
// severance up to 9,999,999,999.99 euro; beyond, nothing is computed rather
// than computed on the bound. Entries given as texts or as values count alike.
TEST(ReadSeveranceInput, NothingBeyondWhatTheFlowChartHolds) {
    struct Case {
        int year;
        const char* wage;
        const char* allowances;
        double severance;  // given as a value
        bool refused;
    };
    const Case cases[] = {
        {2007, "9999999999", "0", 5e9, true},
        {2006, "9999999999", "0", 5e9, true},  // the employer's withholding is the chart's
        {2005, "9999999999", "0", 5e9, false},
        {2026, "9999999999,99", "0", 0, false},
        {2026, "9999999999,99", "0", 0.01, true},
        {2026, "9999999999,99", "0,01", 0.01, false},
        {2026, "9999999999,99", "0", -5e9, false},  // a negative severance bears no tax
        {2026, "0", "-9999999999,99", 0.01, true},  // negative allowances add to the wage
        {2026, "-5000000000", "0", 9999999999.99, false},
        {2026, "1e400", "0", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.wage + " " + c.allowances + " " +
                     std::to_string(c.severance));
        SeveranceEntries entries;
        entries.values.year = c.year;
        entries.values.severance = c.severance;
        entries.wage = c.wage;
        entries.allowances = c.allowances;
        entries.birthDate = "1.1.1960";
        const SeveranceReading reading = ReadSeveranceInput(entries, FixedClock(CalendarDate{2005, 7, 1}));
        EXPECT_EQ(reading.input.has_value(), !c.refused);
        EXPECT_EQ(reading.refusal, c.refused ? ReadingRefusal::BeyondTheChart : ReadingRefusal::None);
    }
}

// Each row gives one entry a text; the reading must note exactly these kinds on
// that entry, and read the value the calculation reads.
struct NoteCase {
    std::string name;
    SeveranceEntry entry;
    std::string text;
    std::vector<ReadingNoteKind> kinds;
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class ReadingNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ReadingNotes, SayWhatWasNotReadWholly) {
    const NoteCase& c = GetParam();
    SeveranceEntries entries;
    // A tariff year, which reads an amount of any size: the notes are the matter here.
    entries.values.year = 2005;
    entries.birthDate = "1.1.1960";
    std::optional<std::string>* fields[] = {&entries.wage, &entries.allowances, &entries.severance,
                                            &entries.serviceYears, &entries.birthDate};
    *fields[static_cast<int>(c.entry)] = c.text;

    const SeveranceReading reading = ReadSeveranceInput(entries, FixedClock(CalendarDate{2005, 7, 1}));
    ASSERT_TRUE(reading.input.has_value());
    std::vector<ReadingNoteKind> kinds;
    for (const ReadingNote& note : reading.notes) {
        EXPECT_EQ(note.entry, c.entry);
        EXPECT_EQ(note.text, c.text);
        kinds.push_back(note.kind);
    }
    EXPECT_EQ(kinds, c.kinds);
    if (c.entry == SeveranceEntry::Wage && !reading.notes.empty()) {
        EXPECT_EQ(reading.notes.front().value, reading.input->wage);
    }
    if (c.entry == SeveranceEntry::ServiceYears && !reading.notes.empty()) {
        EXPECT_EQ(reading.notes.front().value, reading.input->serviceYears);
    }
    for (const ReadingNote& note : reading.notes) {
        if (note.kind == ReadingNoteKind::ShortBirthYear) {
            EXPECT_EQ(note.value, reading.input->birthYear);
        }
    }
}

using K = ReadingNoteKind;
using E = SeveranceEntry;

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingNotes,
    ::testing::Values(
        NoteCase{"PlainAmount", E::Wage, "45000,50", {}}, NoteCase{"BlanksAround", E::Wage, " 45000.5 ", {}},
        NoteCase{"EmptyAmount", E::Allowances, "", {}},
        NoteCase{"ThousandsPoint", E::Wage, "45.000,00", {K::ThousandsPoint}},
        NoteCase{"PointBeforeThreeDigits", E::Wage, " 40.000 ", {K::PointBeforeThreeDigits}},
        NoteCase{"NegativePointBeforeThreeDigits",
                 E::Allowances,
                 "-1.500",
                 {K::PointBeforeThreeDigits, K::Negative}},
        NoteCase{"PointBeforeFourDigits", E::Wage, "40.0000", {}},
        NoteCase{"PointBeforeTwoDigits", E::Wage, "40.00", {}},
        NoteCase{"CommaBeforeThreeDigits", E::Wage, "40,000", {}},
        NoteCase{"YearsWithPointBeforeThreeDigits", E::ServiceYears, "20.000", {K::PointBeforeThreeDigits}},
        NoteCase{"TrailingWord", E::Severance, "12abc", {K::PartlyANumber}},
        NoteCase{"NoNumber", E::Wage, "viel", {K::NoNumber}},
        NoteCase{"TooLong", E::Wage, std::string(200, '1'), {K::CutToLength}},
        NoteCase{"BeyondLargest", E::Allowances, "1e400", {K::BeyondLargest}},
        NoteCase{"NegativeWage", E::Wage, "-100", {K::Negative}},
        NoteCase{"NegativeSeverance", E::Severance, "-5,5", {K::Negative}},
        NoteCase{"NegativeAllowances", E::Allowances, "-1x", {K::PartlyANumber, K::Negative}},
        NoteCase{"MinusZero", E::Wage, "-0,001", {}}, NoteCase{"WholeYears", E::ServiceYears, "20", {}},
        NoteCase{"FractionOfYear", E::ServiceYears, "14,5", {K::FractionOfYear}},
        NoteCase{"YearsInWords", E::ServiceYears, "zwanzig", {K::NoNumber}},
        NoteCase{"YearsBeyondInt", E::ServiceYears, "99999999999", {K::YearsHeldAtBound}},
        NoteCase{"YearsBelowInt", E::ServiceYears, "-99999999999", {K::YearsHeldAtBound}},
        NoteCase{"YearsBeyondTheLargestAmount", E::ServiceYears, "1e20", {K::YearsHeldAtBound}},
        NoteCase{"YearsAtTheEndOfInt", E::ServiceYears, "2147483647", {}},
        NoteCase{"YearsCutToLength", E::ServiceYears, std::string(200, '9'), {K::CutToLength}},
        // A birth before 1900 counts as no age.
        NoteCase{"TwoDigitBirthYear", E::BirthDate, "01.01.60", {K::ShortBirthYear, K::BirthBefore1900}},
        NoteCase{"OneDigitBirthYear", E::BirthDate, "1.1. 5 ", {K::ShortBirthYear, K::BirthBefore1900}},
        NoteCase{"ThreeDigitBirthYear", E::BirthDate, "1.1.960", {K::BirthBefore1900}},
        NoteCase{"BirthYear0060", E::BirthDate, "1.1.0060", {K::BirthBefore1900}},
        NoteCase{"BornIn1899", E::BirthDate, "31.12.1899", {K::BirthBefore1900}},
        NoteCase{"BornIn1900", E::BirthDate, "1.1.1900", {}},
        NoteCase{"ShortYearNotANumber", E::BirthDate, "1.1.6x", {K::BirthPartNotANumber, K::BirthBefore1900}},
        // Today is 1 July 2005: a birth after it counts as no age.
        NoteCase{"BornToday", E::BirthDate, "1.7.2005", {}},
        NoteCase{"BornTomorrow", E::BirthDate, "2.7.2005", {K::BirthAfterAgeDate}},
        NoteCase{"BornInAFarYear", E::BirthDate, "1.1.2147483647", {K::BirthAfterAgeDate}},
        NoteCase{"BirthPartNotANumber", E::BirthDate, "xx.05.1950", {K::BirthPartNotANumber}},
        NoteCase{"TwoPartsNotNumbers",
                 E::BirthDate,
                 "1a.2b.1950",
                 {K::BirthPartNotANumber, K::BirthPartNotANumber}},
        NoteCase{"BirthExtraParts", E::BirthDate, "1.2.1950.4", {K::BirthExtraParts}},
        NoteCase{"PointAfterTheYear", E::BirthDate, "1.2.1950.", {}},
        NoteCase{"NoSuchDate", E::BirthDate, "31.02.1960", {K::NoSuchDate}},
        NoteCase{"LeapDay", E::BirthDate, "29.02.1960", {}},
        NoteCase{"NoLeapDay", E::BirthDate, "29.02.1900", {K::NoSuchDate}},
        NoteCase{"MonthThirteen", E::BirthDate, "1.13.1960", {K::NoSuchDate}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
