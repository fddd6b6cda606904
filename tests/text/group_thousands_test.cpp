#include <string>

#include <gtest/gtest.h>

#include "amount_text.h"

namespace {

struct GroupCase {
    const char* name;
    const char* text;
    const char* expected;
};

const GroupCase kGroupCases[] = {
    {"Empty", "", ""},
    {"OnlyWhiteSpaceIsTrimmedAway", " \t ", ""},
    {"TwoDigits", "12", "12"},
    {"ThreeDigits", "123", "123"},
    {"FourDigits", "1000", "1.000"},
    {"SevenDigits", "1234567", "1.234.567"},
    {"TrimmedAndGrouped", "  1000,00 ", "1.000,00"},
    {"OtherWhiteSpaceTrimmed", "\t1000\r\n", "1.000"},
    {"NegativeShort", "-12,5", "-12,5"},
    {"NegativeNoPointAfterMinus", "-123456,78", "-123.456,78"},
    {"LoneMinus", "-", "-"},
    {"OnlyFirstCommaSplits", "1000,5,5", "1.000,5,5"},
    {"CommaWithoutDecimalsKept", "123,", "123,"},
    {"UndoAlsoDropsThePoints", "1000,", "1000,"},
    {"UndoDropsPointsAlreadyThere", "1.0,", "10,"},
};

class GroupThousandsTest : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupThousandsTest, GroupsTheIntegerPart) {
    std::string text = GetParam().text;
    GroupThousands(text);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupThousandsTest, testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
