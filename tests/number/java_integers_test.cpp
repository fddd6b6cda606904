// Java's int and long arithmetic where it differs from plain C++: wrapping,
// MIN_VALUE / -1, division by zero, and the conversions to and from double.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "java_integers.h"

namespace {

constexpr java::Int kIntMin = std::numeric_limits<java::Int>::min();
constexpr java::Int kIntMax = std::numeric_limits<java::Int>::max();
constexpr java::Long kLongMin = std::numeric_limits<java::Long>::min();
constexpr java::Long kLongMax = std::numeric_limits<java::Long>::max();

TEST(JavaIntegers, IntArithmeticWrapsAsTwosComplement) {
    EXPECT_EQ(java::IntAdd(kIntMax, 1), kIntMin);
    EXPECT_EQ(java::IntSubtract(kIntMin, 1), kIntMax);
    EXPECT_EQ(java::IntMultiply(65536, 65536), 0);
    EXPECT_EQ(java::IntMultiply(46341, 46341), -2147479015);
    EXPECT_EQ(java::IntNegate(kIntMin), kIntMin);
    EXPECT_EQ(java::LongAdd(kLongMax, 1), kLongMin);
    EXPECT_EQ(java::LongMultiply(kLongMax, 2), -2);
    EXPECT_EQ(java::LongNegate(kLongMin), kLongMin);
}

TEST(JavaIntegers, DivisionTruncatesTowardZeroAndMinOverMinusOneWraps) {
    EXPECT_EQ(java::IntDivide(-7, 2), -3);
    EXPECT_EQ(java::IntRemainder(-7, 2), -1);
    EXPECT_EQ(java::IntRemainder(7, -2), 1);
    EXPECT_EQ(java::IntDivide(kIntMin, -1), kIntMin);
    EXPECT_EQ(java::IntRemainder(kIntMin, -1), 0);
    EXPECT_EQ(java::LongDivide(kLongMin, -1), kLongMin);
    EXPECT_EQ(java::LongRemainder(kLongMin, -1), 0);
    // long arithmetic inside valueOf: a table amount / 12 * months * 100
    EXPECT_EQ(java::LongMultiply(java::LongMultiply(java::LongDivide(3000, 12), 5), 100), 125000);
    EXPECT_EQ(java::LongDivide(1000, 12), 83);
    EXPECT_THROW(java::IntDivide(1, 0), DecimalArithmeticError);
    EXPECT_THROW(java::IntRemainder(1, 0), DecimalArithmeticError);
    EXPECT_THROW(java::LongDivide(1, 0), DecimalArithmeticError);
    EXPECT_THROW(java::LongRemainder(1, 0), DecimalArithmeticError);
}

TEST(JavaIntegers, ConversionsWithDouble) {
    EXPECT_EQ(java::LongToDouble((1LL << 53) + 1), 9007199254740992.0);  // tie to even: down
    EXPECT_EQ(java::LongToDouble((1LL << 53) + 3), 9007199254740996.0);  // tie to even: up
    EXPECT_EQ(java::IntToDouble(kIntMin), -2147483648.0);
    EXPECT_EQ(java::DoubleToLong(std::nan("")), 0);
    EXPECT_EQ(java::DoubleToLong(1e30), kLongMax);
    EXPECT_EQ(java::DoubleToLong(-1e30), kLongMin);
    EXPECT_EQ(java::DoubleToLong(-2.9), -2);
    EXPECT_EQ(java::DoubleToInt(3e9), kIntMax);
    EXPECT_EQ(java::DoubleToInt(2147483647.5), kIntMax);
    EXPECT_EQ(java::LongToInt(0x1'0000'0005LL), 5);
}

}  // namespace
