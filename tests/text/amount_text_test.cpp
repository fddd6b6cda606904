#include "amount_text.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "c_number_reading.h"
#include "rounding.h"
#include "string_field.h"

namespace {

struct ReadCase {
    const char* name;
    std::string text;
    int decimals;
    bool removeDots;
    double expected;
};

const ReadCase kReadCases[] = {
    {"Empty", "", 2, false, 0.0},
    {"NotANumber", "abc", 2, false, 0.0},
    {"TrailingJunk", "12abc", 2, false, 12.0},
    {"CommaHalfRoundsAwayFromZero", "0,125", 2, false, 0.13},
    {"PointJustBelowHalfRoundsDown", "0.145", 2, false, 0.14},
    {"HalfToWholeEuro", "2,5", 0, false, 3.0},
    {"NegativeHalfToWholeEuro", "-2,5", 0, false, -3.0},
    {"PointIsDecimalMark", "2.5", 0, false, 3.0},
    {"GroupedTextEndsAtSecondPoint", "1.000,00", 2, false, 1.0},
    {"GroupedTextWithDotsRemoved", "1.000,00", 2, true, 1000.0},
    {"GroupedMillionWithDotsRemoved", " 1.234.567,891", 2, true, 1234567.89},
    {"RemovedDotJoinsDigits", "2.5", 2, true, 25.0},
    {"HugeAmountBounded", "1e400", 2, false, 1e15},
    {"NumberWithinFirst127Characters", std::string(126, '0') + "5", 0, false, 5.0},
    {"NumberBeyondFirst127Characters", std::string(127, '0') + "5", 0, false, 0.0},
};

class ReadAmountTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAmountTest, ReadsTheTypedAmountRounded) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadAmount(c.text, c.decimals, c.removeDots), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadAmountTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShowCase {
    const char* name;
    double value;
    int decimals;
    char separator;
    bool group;
    const char* expected;
};

const ShowCase kShowCases[] = {
    {"Zero", 0.0, 2, ',', true, "0,00"},
    {"Half", 0.5, 2, ',', true, "0,50"},
    {"BelowThousandNoPoint", 999.99, 2, ',', true, "999,99"},
    {"Thousand", 1000.0, 2, ',', true, "1.000,00"},
    {"Million", 1e6, 2, ',', true, "1.000.000,00"},
    {"NegativeThousand", -1000.0, 2, ',', true, "-1.000,00"},
    {"NegativeSixDigits", -123456.0, 2, ',', true, "-123.456,00"},
    {"NegativeHalf", -0.5, 2, ',', true, "-0,50"},
    {"NegativeRoundingToZeroKeepsSign", -0.004, 2, ',', true, "-0,00"},
    {"ExactHalfRoundsAwayFromZero", 0.125, 2, ',', true, "0,13"},
    {"NoDecimalsNoMark", 1234.5, 0, ',', true, "1.235"},
    {"NoGroupingWhenNotAsked", 1000.0, 2, ',', false, "1000,00"},
    {"LargestReadableAmount", 1e15, 2, ',', true, "1.000.000.000.000.000,00"},
    {"PointSeparatorNotGrouped", 1234567.891, 2, '.', true, "1234567.89"},
    {"PointSeparatorNegative", -1000.0, 2, '.', true, "-1000.00"},
    {"OtherSeparatorNotGrouped", 1000.0, 2, '/', true, "1000/00"},
    {"EmptySeparatorShowsComma", 1000.0, 2, '\0', true, "1.000,00"},
    {"NegativeMillionNoDecimals", -1234567.4, 0, ',', true, "-1.234.567"},
    {"GroupsOfThreeBeforeOneDecimal", 12345.678, 1, ',', true, "12.345,7"},
    {"BeyondWholeCentsGrouped", 1e20, 2, ',', true, "100.000.000.000.000.000.000,00"},
    {"NotANumberShownAsSuch", NAN, 2, ',', true, "nan"},
    {"NegativeInfinityShownAsSuch", -INFINITY, 2, ',', true, "-inf"},
};

class ShowAmountTest : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowAmountTest, ShowsTheAmount) {
    const ShowCase& c = GetParam();
    EXPECT_EQ(ShowAmount(c.value, c.decimals, c.separator, c.group), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowAmountTest, testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rounding an amount must give what reading its written form gives, sign of
// zero and the bound at the largest amount included, for every magnitude.
TEST(RoundAmount, EqualsTheReadingOfItsWrittenForm) {
    std::mt19937_64 random(2005);
    std::uniform_real_distribution<double> magnitude(-10, 20);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, magnitude(random)) * (i % 2 ? -1 : 1);
        for (const int decimals : {0, 2}) {
            const double read = ReadLeadingDecimal(FormatFixed(value, decimals));
            const double rounded = RoundAmount(value, decimals);
            ASSERT_EQ(std::signbit(rounded), std::signbit(read)) << value;
            ASSERT_EQ(rounded, read) << value << " " << decimals;
        }
    }
    EXPECT_TRUE(std::signbit(RoundAmount(-0.001, 2)));
    EXPECT_EQ(RoundAmount(INFINITY, 2), 0.0);  // "inf" holds no number
}

// The tests run with LC_ALL=C, so the user's separator is ','.
TEST(FormatAmount, UsesTheUserSeparatorAndGroupsOnlyWhenAsked) {
    char buffer[kAmountBufferSize];
    EXPECT_STREQ(FormatAmount(buffer, 1000.0, 2, true, true), "1.000,00");
    EXPECT_STREQ(FormatAmount(buffer, 1000.0, 2, true, false), "1000,00");
    // Without the user's separator the text is the plain rendering: group is ignored.
    EXPECT_STREQ(FormatAmount(buffer, 1000.0, 2, false, true), "1000.00");
    EXPECT_STREQ(FormatAmount(buffer, -0.004, 2, false, false), "-0.00");
}

TEST(FormatAmount, CutsALongTextToTheBuffer) {
    constexpr char kGuard = '#';
    for (const bool useUserSeparator : {false, true}) {
        SCOPED_TRACE(useUserSeparator ? "user separator" : "plain");
        char area[kAmountBufferSize + 16];
        std::memset(area, kGuard, sizeof area);
        const char* text = FormatAmount(area, -1e200, 2, useUserSeparator, true);
        ASSERT_EQ(text, area);
        EXPECT_EQ(std::strlen(text), static_cast<std::size_t>(kAmountBufferSize - 1));
        const std::string full = useUserSeparator ? ShowAmount(-1e200, 2, ',', true) : FormatFixed(-1e200, 2);
        EXPECT_EQ(text, full.substr(0, kAmountBufferSize - 1));
        for (std::size_t i = kAmountBufferSize; i < sizeof area; ++i) EXPECT_EQ(area[i], kGuard);
    }
}

TEST(EditDouble, ShownAmountReadsBackOnlyWithDotsRemoved) {
    StringField field("old text");
    SetEditDouble(1234.5, 2, field, true);
    EXPECT_EQ(field.GetText(), "1.234,50");
    EXPECT_EQ(GetEditDouble(2, field, true), 1234.5);
    // Without removing dots the point is a decimal mark and the comma ends the number.
    EXPECT_EQ(GetEditDouble(2, field, false), 1.23);
}

TEST(EditDouble, ReadingRoundsAsTheEngineRounds) {
    const struct {
        const char* text;
        double value;
    } kTyped[] = {{"0.145", 0.145},
                  {"1.005", 1.005},
                  {"2.675", 2.675},
                  {"-0.125", -0.125},
                  {"1234567.895", 1234567.895},
                  {"0.285", 0.285}};
    for (const auto& typed : kTyped) {
        SCOPED_TRACE(typed.text);
        const StringField field(typed.text);
        EXPECT_EQ(GetEditDouble(2, field, false), RoundN(typed.value, 2));
    }
}

}  // namespace
