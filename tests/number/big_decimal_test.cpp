// Hand-picked cases whose answers are Java's: what the flow charts rely on,
// the scales Java gives, and the errors Java raises.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "big_decimal.h"

namespace {

using Unscaled = BigDecimal::Unscaled;
__extension__ typedef unsigned __int128 Magnitude;

constexpr Unscaled kLargest = static_cast<Unscaled>((Magnitude{1} << 127) - 1);
constexpr Unscaled kSmallest = -kLargest - 1;

BigDecimal D(const char* text) {
    const auto value = BigDecimal::Parse(text);
    if (!value) throw std::invalid_argument(std::string("not a decimal: ") + text);
    return *value;
}

// The unscaled value's digits, e.g. "7650000000000001".
std::string Digits(const BigDecimal& value) { return BigDecimal(value.unscaled(), 0).toPlainString(); }

struct ValueOfCase {
    const char* name;
    double value;
    const char* unscaled;
    int scale;
};
void PrintTo(const ValueOfCase& c, std::ostream* out) { *out << c.name; }

// BigDecimal.valueOf(double) reads Double.toString: the shortest digits, at least
// one decimal, "d.dE±n" outside 10^-3 to 10^7.
const ValueOfCase kValueOfCases[] = {
    {"double_sum_keeps_its_last_digit", 0.0065 + 0.07, "7650000000000001", 17},
    {"double_quotient", 3.6 / 7.0, "5142857142857143", 16},
    {"shortest_digits_of_a_tenth", 0.1, "1", 1},
    {"whole_number_gets_one_decimal", 1.0, "10", 1},
    {"hundred_gets_one_decimal", 100.0, "1000", 1},
    {"largest_plain_whole_number", 1234567.0, "12345670", 1},
    {"ten_million_is_written_with_exponent", 1e7, "10", -6},
    {"exponent_form_with_digits", 12345678.0, "12345678", 0},
    {"smallest_plain_value", 0.001, "1", 3},
    {"below_a_thousandth_is_written_with_exponent", 1e-4, "10", 5},
    {"negative_rate", -0.076, "-76", 3},
    {"zero_is_written_0_0", 0.0, "0", 1},
    {"negative_zero_loses_its_sign", -0.0, "0", 1},
};

class ValueOfTest : public testing::TestWithParam<ValueOfCase> {};

TEST_P(ValueOfTest, HasTheScaleOfJavasText) {
    const ValueOfCase& c = GetParam();
    const BigDecimal value = BigDecimal::ValueOf(c.value);
    EXPECT_EQ(Digits(value), c.unscaled);
    EXPECT_EQ(value.scale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Java, ValueOfTest, testing::ValuesIn(kValueOfCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OperationCase {
    const char* name;
    std::function<BigDecimal()> operation;
    const char* plain;  // toPlainString of the result
    int scale;
};
void PrintTo(const OperationCase& c, std::ostream* out) { *out << c.name; }

const OperationCase kOperationCases[] = {
    {"exact_quotient_of_integers", [] { return BigDecimal::FromLong(5).divide(BigDecimal::FromLong(2)); },
     "2.5", 1},
    {"exact_quotient_keeps_preferred_scale", [] { return D("1.00").divide(D("4")); }, "0.25", 2},
    {"exact_quotient_adds_only_needed_decimals", [] { return D("12345").divide(D("100")); }, "123.45", 2},
    {"exact_quotient_with_negative_preferred_scale", [] { return D("60").divide(D("2.0")); }, "30", -1},
    {"exact_quotient_above_negative_preferred_scale", [] { return D("6").divide(D("2.0")); }, "3", 0},
    {"exact_quotient_of_zero_keeps_preferred_scale", [] { return D("0.00").divide(D("7")); }, "0.00", 2},
    {"negative_quotient_down_cuts_toward_zero", [] { return D("-7").divide(D("2"), 0, RoundingMode::Down); },
     "-3", 0},
    {"negative_quotient_up_rounds_away_from_zero", [] { return D("-7").divide(D("2"), 0, RoundingMode::Up); },
     "-4", 0},
    {"cents_divided_by_100_down", [] { return D("1234.567").divide(D("100"), 2, RoundingMode::Down); },
     "12.34", 2},
    {"cents_divided_by_100_up", [] { return D("1234.561").divide(D("100"), 2, RoundingMode::Up); }, "12.35",
     2},
    {"negative_set_scale_up", [] { return D("-1.21").setScale(1, RoundingMode::Up); }, "-1.3", 1},
    {"negative_set_scale_down", [] { return D("-1.29").setScale(1, RoundingMode::Down); }, "-1.2", 1},
    {"exact_set_scale_appends_zeros", [] { return D("1.5").setScale(3); }, "1.500", 3},
    {"exact_set_scale_drops_zeros", [] { return D("2.500").setScale(1); }, "2.5", 1},
    {"sum_takes_the_larger_scale", [] { return D("1.5").add(D("0.25")); }, "1.75", 2},
    {"difference_takes_the_larger_scale", [] { return D("1").subtract(D("0.001")); }, "0.999", 3},
    {"sum_with_negative_scale", [] { return D("1E+3").add(D("1")); }, "1001", 0},
    {"product_adds_the_scales", [] { return D("0.0765").multiply(D("3500.00")); }, "267.750000", 6},
    {"product_with_a_double_sum",
     [] { return BigDecimal::FromLong(1000).multiply(BigDecimal::ValueOf(0.0065 + 0.07)); },
     "76.50000000000001000", 17},
};

class OperationTest : public testing::TestWithParam<OperationCase> {};

TEST_P(OperationTest, GivesJavasValueAndScale) {
    const OperationCase& c = GetParam();
    const BigDecimal result = c.operation();
    EXPECT_EQ(result.toPlainString(), c.plain);
    EXPECT_EQ(result.scale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Java, OperationTest, testing::ValuesIn(kOperationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BigDecimalErrors, InexactResultsAndDivisionByZeroAreArithmeticErrors) {
    EXPECT_THROW(BigDecimal::ONE.divide(D("3")), DecimalArithmeticError);
    EXPECT_THROW(D("1.5").setScale(0), DecimalArithmeticError);
    EXPECT_THROW(D("-0.001").setScale(2), DecimalArithmeticError);
    EXPECT_THROW(BigDecimal::ONE.divide(BigDecimal::ZERO), DecimalArithmeticError);
    EXPECT_THROW(BigDecimal::ZERO.divide(D("0.00")), DecimalArithmeticError);
    EXPECT_THROW(BigDecimal::ONE.divide(BigDecimal::ZERO, 2, RoundingMode::Down), DecimalArithmeticError);
}

TEST(BigDecimalErrors, ResultsBeyondTheRepresentationOverflow) {
    const BigDecimal largest(kLargest, 0);
    const BigDecimal power20 = D("100000000000000000000");
    const std::function<BigDecimal()> overflows[] = {
        [&] { return largest.add(BigDecimal::ONE); },
        [&] { return BigDecimal(kSmallest, 0).subtract(BigDecimal::ONE); },
        [&] { return power20.multiply(power20); },
        [] { return BigDecimal(1, 64).multiply(BigDecimal(1, 1)); },  // scale 65
        [] { return BigDecimal(1, -64).add(BigDecimal(1, 64)); },     // 10^128 units
        [] { return BigDecimal::ONE.setScale(65); },
        [] { return BigDecimal(1, 0).setScale(40, RoundingMode::Down); },
        [&] { return largest.divide(D("0.1"), 0, RoundingMode::Down); },
        [] { return BigDecimal::ONE.divide(D("1267650600228229401496703205376")); },  // 2^100: 100 decimals
        [] { return BigDecimal::ValueOf(1e300); },
    };
    for (const auto& operation : overflows) EXPECT_THROW(operation(), DecimalOverflow);
    EXPECT_THROW(BigDecimal::ValueOf(std::nan("")), DecimalError);
    EXPECT_THROW(BigDecimal::ValueOf(std::numeric_limits<double>::infinity()), DecimalError);
}

TEST(BigDecimalConversions, LongAndIntValueTruncateOrRefuse) {
    EXPECT_EQ(D("12.99").longValue(), 12);
    EXPECT_EQ(D("-12.99").longValue(), -12);
    EXPECT_EQ(D("1E+3").longValue(), 1000);
    EXPECT_EQ(D("9223372036854775807.9").longValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(D("-2147483648.5").intValue(), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(D("9223372036854775808").longValue(), DecimalOverflow);
    EXPECT_THROW(D("1E+19").longValue(), DecimalOverflow);
    EXPECT_THROW(D("2147483648").intValue(), DecimalOverflow);
}

TEST(BigDecimalConversions, DoubleValueIsTheNearestDouble) {
    EXPECT_EQ(D("0.07650000000000001").doubleValue(), 0.0065 + 0.07);
    EXPECT_EQ(D("-0.1").doubleValue(), -0.1);
    EXPECT_EQ(D("1E+30").doubleValue(), 1e30);
    EXPECT_EQ(D("123456789012345678901234567890.123").doubleValue(), 123456789012345678901234567890.123);
}

TEST(BigDecimalText, PlainStringAsJava) {
    EXPECT_EQ(BigDecimal(-5, 2).toPlainString(), "-0.05");
    EXPECT_EQ(BigDecimal(1, -3).toPlainString(), "1000");
    EXPECT_EQ(BigDecimal(-12, -2).toPlainString(), "-1200");
    EXPECT_EQ(BigDecimal(0, -2).toPlainString(), "0");
    EXPECT_EQ(BigDecimal(0, 2).toPlainString(), "0.00");
    EXPECT_EQ(BigDecimal(12345, 2).toPlainString(), "123.45");
    EXPECT_EQ(BigDecimal(5, 40).toPlainString(), "0." + std::string(39, '0') + "5");
    EXPECT_EQ(BigDecimal(kSmallest, 0).toPlainString(), "-170141183460469231731687303715884105728");
    std::string out = "x=";
    BigDecimal(-125, 1).AppendPlainString(out);
    EXPECT_EQ(out, "x=-12.5");
}

TEST(BigDecimalText, ParseReadsJavasSyntaxOnly) {
    struct Valid {
        const char* text;
        const char* unscaled;
        int scale;
    };
    const Valid valid[] = {{"1.30", "130", 2}, {"-0.05", "-5", 2},  {"+.5", "5", 1},     {"7.", "7", 0},
                           {"1E+3", "1", -3},  {"1.5e-2", "15", 3}, {"-00012", "-12", 0}};
    for (const Valid& c : valid) {
        const auto value = BigDecimal::Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(Digits(*value), c.unscaled) << c.text;
        EXPECT_EQ(value->scale(), c.scale) << c.text;
    }
    for (const char* text : {"", ".", "-", "1e", "1e+", "1.2.3", " 1", "1 ", "1,5", "e5", "--1", "0x10",
                             "1e5.0", "1234567890123456789012345678901234567890", "1e-65", "1e65"})
        EXPECT_FALSE(BigDecimal::Parse(text).has_value()) << '"' << text << '"';
}

TEST(BigDecimalCompare, ComparesValuesNotScales) {
    EXPECT_EQ(D("2.0").compareTo(D("2.00")), 0);
    EXPECT_EQ(D("-0.5").compareTo(D("-0.49")), -1);
    EXPECT_EQ(D("1E+3").compareTo(D("999.999")), 1);
    EXPECT_EQ(BigDecimal(1, -60).compareTo(BigDecimal(-1, 60)), 1);  // alignment leaves 128 bits
}

// The relations are compareTo's answers, on the 64-bit path and beyond it.
TEST(BigDecimalCompare, RelationsAgreeWithCompareTo) {
    const BigDecimal values[] = {D("2.0"),
                                 D("2.00"),
                                 D("-0.5"),
                                 D("-0.49"),
                                 D("1E+3"),
                                 D("999.999"),
                                 BigDecimal(1, -60),
                                 BigDecimal(-1, 60),
                                 BigDecimal(kLargest, 0),
                                 BigDecimal(kSmallest, 5),
                                 BigDecimal(kLargest, 38)};
    for (const BigDecimal& left : values) {
        for (const BigDecimal& right : values) {
            const int order = left.compareTo(right);
            const std::string pair = left.toPlainString() + " vs " + right.toPlainString();
            EXPECT_EQ(left == right, order == 0) << pair;
            EXPECT_EQ(left != right, order != 0) << pair;
            EXPECT_EQ(left < right, order < 0) << pair;
            EXPECT_EQ(left > right, order > 0) << pair;
            EXPECT_EQ(left <= right, order <= 0) << pair;
            EXPECT_EQ(left >= right, order >= 0) << pair;
        }
    }
}

// The unscaled value is kept as two 64-bit words, with a different layout for
// values within and beyond 64 bits: every value must come back whole, with its
// sign, and arithmetic must carry across the border both ways.
TEST(BigDecimalRepresentation, ValuesAroundTheWordBordersKeepValueAndSign) {
    const Unscaled border = Unscaled{1} << 63;
    const Unscaled values[] = {0,
                               1,
                               -1,
                               border - 1,
                               border,
                               -border,
                               -border - 1,
                               border * 2,
                               -border * 2,
                               kLargest,
                               kSmallest,
                               kLargest - border + 1,
                               kSmallest + border,
                               kLargest - border};
    for (const Unscaled value : values) {
        const BigDecimal decimal(value, 3);
        EXPECT_TRUE(decimal.unscaled() == value) << Digits(decimal);
        EXPECT_EQ(decimal.signum(), (value > 0) - (value < 0)) << Digits(decimal);
        EXPECT_EQ(decimal.compareTo(BigDecimal::ZERO), decimal.signum()) << Digits(decimal);
    }
    const BigDecimal largest64(border - 1, 0);
    const BigDecimal smallest64(-border, 0);
    EXPECT_EQ(Digits(largest64.add(BigDecimal::ONE)), "9223372036854775808");
    EXPECT_EQ(Digits(smallest64.subtract(BigDecimal::ONE)), "-9223372036854775809");
    EXPECT_EQ(Digits(largest64.add(BigDecimal::ONE).subtract(BigDecimal::ONE)), "9223372036854775807");
    EXPECT_EQ(Digits(smallest64.multiply(BigDecimal(-1, 0))), "9223372036854775808");
    EXPECT_EQ(Digits(smallest64.divide(BigDecimal(-1, 0), 0, RoundingMode::Down)), "9223372036854775808");
    EXPECT_EQ(Digits(smallest64.divide(BigDecimal(-1, 0))), "9223372036854775808");
    EXPECT_EQ(smallest64.setScale(-18, RoundingMode::Up).toPlainString(), "-10000000000000000000");
    EXPECT_EQ(smallest64.setScale(-18, RoundingMode::Down).toPlainString(), "-9000000000000000000");
    EXPECT_EQ(BigDecimal(-border, 18).longValue(), -9);
    EXPECT_EQ(smallest64.compareTo(BigDecimal(-border, 1)), -1);
}

}  // namespace
