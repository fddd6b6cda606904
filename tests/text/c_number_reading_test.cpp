#include "c_number_reading.h"

#include <climits>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

struct DecimalCase {
    const char* name;
    std::string text;
    double expected;
    std::size_t consumed;
};

const DecimalCase kDecimalCases[] = {
    {"Empty", "", 0.0, 0},
    {"OnlyWhiteSpace", " \t\n", 0.0, 0},
    {"Integer", "12", 12.0, 2},
    {"StopsAtJunk", "12abc", 12.0, 2},
    {"LeadingWhiteSpaceAndSign", " \t\n\v\f\r-2.5x", -2.5, 10},
    {"PlusSign", "+7", 7.0, 2},
    {"NoIntegerDigits", ".5", 0.5, 2},
    {"NoFractionDigits", "5.", 5.0, 2},
    {"SecondPointEndsNumber", "1.000.00", 1.0, 5},
    {"LonePoint", ".", 0.0, 0},
    {"LoneSign", "-", 0.0, 0},
    {"SignThenPoint", "-.", 0.0, 0},
    {"SignSeparatedFromDigits", "- 5", 0.0, 0},
    {"Exponent", "1.5e3", 1500.0, 5},
    {"ExponentSigned", "25E-2kg", 0.25, 5},
    {"ExponentWithoutDigits", "1e", 1.0, 1},
    {"ExponentSignWithoutDigits", "1e+x", 1.0, 1},
    {"HexadecimalIsNotRead", "0x10", 0.0, 1},
    {"InfinityIsNotRead", "inf", 0.0, 0},
    {"NanIsNotRead", "-nan", 0.0, 0},
    {"CorrectlyRounded", "0.145", 0.145, 5},
    {"ManyDigitsCorrectlyRounded", "0.1000000000000000055511151231257827", 0.1, 36},
    {"AtTheBound", "1e15", 1e15, 4},
    {"AboveTheBound", "1000000000000001", 1e15, 16},
    {"BeyondDoubleRange", "1e400", 1e15, 5},
    {"NegativeBeyondDoubleRange", "-1e999999999999999999999", -1e15, 24},
    {"ManyDigitsBeyondDoubleRange", std::string(400, '9'), 1e15, 400},
    {"BelowDoubleRange", "1e-400", 0.0, 6},
    {"SmallFractionBelowDoubleRange", "0." + std::string(400, '0') + "1", 0.0, 403},
    {"ZerosWithHugeExponent", "0.000e999999", 0.0, 12},
};

class ReadLeadingDecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(ReadLeadingDecimalTest, ReadsTheLeadingNumber) {
    const DecimalCase& c = GetParam();
    std::size_t consumed = 99;
    EXPECT_EQ(ReadLeadingDecimal(c.text, &consumed), c.expected);
    EXPECT_EQ(consumed, c.consumed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadLeadingDecimalTest, testing::ValuesIn(kDecimalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLeadingDecimal, KeepsTheSignOfZero) {
    // "-0" reads as negative zero, as atof reads it; it is shown as "-0,00".
    EXPECT_TRUE(std::signbit(ReadLeadingDecimal("-0")));
    EXPECT_TRUE(std::signbit(ReadLeadingDecimal("-1e-400")));
    EXPECT_FALSE(std::signbit(ReadLeadingDecimal("0")));
}

TEST(ReadLeadingDecimal, ReadsOnlyTheViewNotBeyondIt) {
    const std::string text = "12345";
    EXPECT_EQ(ReadLeadingDecimal(std::string_view(text).substr(0, 2)), 12.0);
}

struct IntegerCase {
    const char* name;
    const char* text;
    int expected;
};

const IntegerCase kIntegerCases[] = {
    {"Empty", "", 0},
    {"NoDigits", "abc", 0},
    {"LeadingWhiteSpaceAndJunk", " \t42x", 42},
    {"Negative", "-7", -7},
    {"PlusSign", "+3", 3},
    {"StopsAtPoint", "1.9", 1},
    {"SignSeparatedFromDigits", "- 5", 0},
    {"Largest", "2147483647", INT_MAX},
    {"Smallest", "-2147483648", INT_MIN},
    {"ClampedAbove", "2147483648", INT_MAX},
    {"ClampedBelow", "-2147483649", INT_MIN},
    {"ManyDigitsClamped", "-99999999999999999999999999", INT_MIN},
};

class ReadLeadingIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadLeadingIntegerTest, ReadsTheLeadingInteger) {
    EXPECT_EQ(ReadLeadingInteger(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadLeadingIntegerTest, testing::ValuesIn(kIntegerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
