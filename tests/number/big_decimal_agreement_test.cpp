// The decimal type against a reference computed with GMP's unbounded integers
// on seeded random operands: every result must have the reference's value and
// scale, or be refused with DecimalOverflow exactly where the reference leaves
// 128 bits or the scale range.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "big_decimal.h"

namespace {

using Unscaled = BigDecimal::Unscaled;
__extension__ typedef unsigned __int128 Magnitude;

constexpr int kCases = 20000;

// An exact decimal of the reference: unscaled × 10^-scale, any size.
struct Exact {
    mpz_class unscaled;
    long scale;
};

mpz_class PowerOfTen(long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

mpz_class ToMpz(Unscaled value) {
    const auto low = static_cast<unsigned long>(static_cast<std::uint64_t>(value));
    const auto high = static_cast<long>(static_cast<std::int64_t>(value >> 64));
    return (mpz_class(high) << 64) + mpz_class(low);
}

Exact ToExact(const BigDecimal& value) { return {ToMpz(value.unscaled()), value.scale()}; }

bool Representable(const Exact& value) {
    static const mpz_class kLimit = mpz_class(1) << 127;
    return value.scale >= BigDecimal::kMinScale && value.scale <= BigDecimal::kMaxScale &&
           value.unscaled >= -kLimit && value.unscaled < kLimit;
}

std::string Describe(const Exact& value) {
    return value.unscaled.get_str() + " (scale " + std::to_string(value.scale) + ")";
}
std::string Describe(const BigDecimal& value) { return Describe(ToExact(value)); }

int Sign(const mpz_class& value) { return sgn(value); }

Exact Sum(const BigDecimal& left, const BigDecimal& right, int rightSign) {
    const long scale = std::max(left.scale(), right.scale());
    return {ToMpz(left.unscaled()) * PowerOfTen(scale - left.scale()) +
                rightSign * ToMpz(right.unscaled()) * PowerOfTen(scale - right.scale()),
            scale};
}

Exact Product(const BigDecimal& left, const BigDecimal& right) {
    return {ToMpz(left.unscaled()) * ToMpz(right.unscaled()),
            static_cast<long>(left.scale()) + right.scale()};
}

enum class Mode { Down, Up, Exact };

// numerator / denominator cut toward zero, or away from zero when `mode` is Up;
// empty when Mode::Exact and the remainder is not 0.
std::optional<mpz_class> Quotient(const mpz_class& numerator, const mpz_class& denominator, Mode mode) {
    mpz_class quotient = numerator / denominator;  // truncates toward zero
    if (quotient * denominator == numerator) return quotient;
    if (mode == Mode::Exact) return std::nullopt;
    if (mode == Mode::Up) quotient += Sign(numerator) * Sign(denominator);
    return quotient;
}

// dividend / divisor with `scale` decimals: dividend × 10^shift / divisor.
Exact RoundedQuotient(const BigDecimal& dividend, const BigDecimal& divisor, long scale, Mode mode) {
    const long shift = scale + divisor.scale() - dividend.scale();
    const mpz_class numerator = ToMpz(dividend.unscaled()) * PowerOfTen(std::max(shift, 0L));
    const mpz_class denominator = ToMpz(divisor.unscaled()) * PowerOfTen(std::max(-shift, 0L));
    return {*Quotient(numerator, denominator, mode), scale};
}

// The exact quotient at the first scale from dividend.scale - divisor.scale on
// at which it is an integer; a divisor below 2^128 needs at most 128 more
// decimals, so none within 200 means it does not terminate.
std::optional<Exact> ExactQuotient(const BigDecimal& dividend, const BigDecimal& divisor) {
    const long preferred = static_cast<long>(dividend.scale()) - divisor.scale();
    const mpz_class denominator = ToMpz(divisor.unscaled());
    for (long extra = 0; extra <= 200; ++extra) {
        const mpz_class numerator = ToMpz(dividend.unscaled()) * PowerOfTen(extra);
        if (mpz_divisible_p(numerator.get_mpz_t(), denominator.get_mpz_t()))
            return Exact{numerator / denominator, preferred + extra};
    }
    return std::nullopt;
}

// The value at `scale`; empty when Mode::Exact and digits other than 0 are cut.
std::optional<Exact> Rescaled(const BigDecimal& value, long scale, Mode mode) {
    if (scale >= value.scale())
        return Exact{ToMpz(value.unscaled()) * PowerOfTen(scale - value.scale()), scale};
    const auto quotient = Quotient(ToMpz(value.unscaled()), PowerOfTen(value.scale() - scale), mode);
    if (!quotient) return std::nullopt;
    return Exact{*quotient, scale};
}

int Comparison(const BigDecimal& left, const BigDecimal& right) {
    return Sign(Sum(left, right, -1).unscaled);
}

// Runs `operation` and checks it against `expected`: the same value and scale
// when the reference is representable, DecimalOverflow otherwise.
template <typename Operation>
void ExpectResult(Operation operation, const Exact& expected, const std::string& context) {
    if (!Representable(expected)) {
        EXPECT_THROW(operation(), DecimalOverflow) << context << " = " << Describe(expected);
        return;
    }
    try {
        EXPECT_EQ(Describe(operation()), Describe(expected)) << context;
    } catch (const DecimalError& error) {
        ADD_FAILURE() << context << " threw " << error.what() << ", expected " << Describe(expected);
    }
}

// Random operands: mostly what the charts compute with (up to 18 digits, a few
// decimals), and a share of wide values, far scales and the 64- and 128-bit edges.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : m_random(seed) {}

    BigDecimal Next() {
        const int kind = Pick(0, 99);
        if (kind < 10) return {Signed(NearMultipleOfPowerOfTen()), Pick(-3, 18)};
        if (kind < 65) return {Signed(RandomDigits(Pick(1, 18))), Pick(-3, 10)};
        if (kind < 85) return {Signed(RandomDigits(Pick(19, 38))), Pick(-20, 40)};
        if (kind < 95)
            return {Signed(RandomDigits(Pick(1, 38))), Pick(BigDecimal::kMinScale, BigDecimal::kMaxScale)};
        return {Edge(), Pick(-10, 10)};
    }

    // A divisor r × 2^i × 5^j and a dividend that r divides: the quotient terminates.
    std::pair<BigDecimal, BigDecimal> TerminatingPair() {
        static constexpr int kOddFactors[] = {1, 1, 3, 7, 9, 11, 12, 13, 360, 1001};
        const Unscaled odd = kOddFactors[Pick(0, 9)];
        Unscaled divisor = odd;
        for (int twos = Pick(0, 12); twos > 0; --twos) divisor *= 2;
        for (int fives = Pick(0, 12); fives > 0; --fives) divisor *= 5;
        const Unscaled dividend = odd * RandomDigits(Pick(1, 18));
        return {BigDecimal(Signed(dividend), Pick(-3, 10)), BigDecimal(Signed(divisor), Pick(-3, 10))};
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    Unscaled RandomDigits(int digits) {
        const auto modulus = static_cast<Magnitude>(ToUnscaled(PowerOfTen(digits)));
        const Magnitude raw = static_cast<Magnitude>(m_random()) << 64 | m_random();
        return static_cast<Unscaled>(raw % modulus);
    }

    // j × 10^k - 1, j × 10^k or j × 10^k + 1 within 63 bits: where cutting k
    // digits changes from exact to rounded.
    Unscaled NearMultipleOfPowerOfTen() {
        const int digits = Pick(1, 18);
        const Unscaled power = ToUnscaled(PowerOfTen(digits));
        const Unscaled multiple = RandomDigits(18 - digits + 1) * power;
        const Unscaled result = multiple + Pick(-1, 1);
        return result < 0 || result > INT64_MAX ? multiple : result;
    }

    Unscaled Signed(Unscaled magnitude) { return Pick(0, 1) != 0 ? -magnitude : magnitude; }

    Unscaled Edge() {
        const Unscaled max = static_cast<Unscaled>((static_cast<Magnitude>(1) << 127) - 1);
        const Unscaled edges[] = {0,
                                  1,
                                  -1,
                                  INT64_MAX,
                                  INT64_MIN,
                                  Unscaled{INT64_MIN} + 1,
                                  -Unscaled{INT64_MIN},
                                  max,
                                  -max - 1,
                                  ToUnscaled(PowerOfTen(38)),
                                  -ToUnscaled(PowerOfTen(38))};
        return edges[Pick(0, static_cast<int>(std::size(edges)) - 1)];
    }

    static Unscaled ToUnscaled(const mpz_class& value) {
        const mpz_class low = value & ((mpz_class(1) << 64) - 1);
        const mpz_class high = value >> 64;  // floor, so low is the non-negative remainder
        const auto highBits = static_cast<Magnitude>(static_cast<std::uint64_t>(high.get_si()));
        return static_cast<Unscaled>(highBits << 64 | low.get_ui());
    }

    std::mt19937_64 m_random;
};

std::string Pair(const char* operation, const BigDecimal& left, const BigDecimal& right) {
    return Describe(left) + " " + operation + " " + Describe(right);
}

TEST(BigDecimalAgreement, AddSubtractMultiplyAndCompare) {
    Operands operands(20260101);
    for (int i = 0; i < kCases && !testing::Test::HasFailure(); ++i) {
        const BigDecimal a = operands.Next();
        const BigDecimal b = operands.Next();
        ExpectResult([&] { return a.add(b); }, Sum(a, b, 1), Pair("+", a, b));
        ExpectResult([&] { return a.subtract(b); }, Sum(a, b, -1), Pair("-", a, b));
        ExpectResult([&] { return a.multiply(b); }, Product(a, b), Pair("*", a, b));
        EXPECT_EQ(a.compareTo(b), Comparison(a, b)) << Pair("compareTo", a, b);
    }
}

TEST(BigDecimalAgreement, DivideWithScaleRoundsDownAndUp) {
    Operands operands(20260102);
    for (int i = 0; i < kCases && !testing::Test::HasFailure(); ++i) {
        const BigDecimal a = operands.Next();
        const BigDecimal b = operands.Next();
        const int scale = operands.Pick(0, 9) == 0 ? operands.Pick(-70, 70) : operands.Pick(-2, 12);
        const std::string context = Pair("/", a, b) + " to scale " + std::to_string(scale);
        if (b.signum() == 0) {
            EXPECT_THROW(a.divide(b, scale, RoundingMode::Down), DecimalArithmeticError) << context;
            continue;
        }
        if (scale < BigDecimal::kMinScale || scale > BigDecimal::kMaxScale) {
            EXPECT_THROW(a.divide(b, scale, RoundingMode::Up), DecimalOverflow) << context;
            continue;
        }
        ExpectResult([&] { return a.divide(b, scale, RoundingMode::Down); },
                     RoundedQuotient(a, b, scale, Mode::Down), context + " down");
        ExpectResult([&] { return a.divide(b, scale, RoundingMode::Up); },
                     RoundedQuotient(a, b, scale, Mode::Up), context + " up");
    }
}

TEST(BigDecimalAgreement, ExactDivideTerminatesOrThrows) {
    Operands operands(20260103);
    int terminating = 0;
    for (int i = 0; i < kCases && !testing::Test::HasFailure(); ++i) {
        const auto operandPair =
            i % 2 == 0 ? operands.TerminatingPair() : std::pair{operands.Next(), operands.Next()};
        const BigDecimal& a = operandPair.first;
        const BigDecimal& b = operandPair.second;
        const std::string context = Pair("/", a, b);
        if (b.signum() == 0) {
            EXPECT_THROW(a.divide(b), DecimalArithmeticError) << context;
            continue;
        }
        const std::optional<Exact> expected = ExactQuotient(a, b);
        if (!expected) {
            EXPECT_THROW(a.divide(b), DecimalArithmeticError) << context;
            continue;
        }
        ++terminating;
        ExpectResult([&] { return a.divide(b); }, *expected, context);
    }
    EXPECT_GE(terminating, kCases / 2) << "the generator should give terminating quotients too";
}

TEST(BigDecimalAgreement, SetScaleWithModeAndExact) {
    Operands operands(20260104);
    for (int i = 0; i < kCases && !testing::Test::HasFailure(); ++i) {
        const BigDecimal a = operands.Next();
        const int scale = operands.Pick(0, 9) == 0 ? operands.Pick(-70, 70)
                                                   : std::clamp(a.scale() + operands.Pick(-20, 20), -64, 64);
        const std::string context = Describe(a) + " to scale " + std::to_string(scale);
        if (scale < BigDecimal::kMinScale || scale > BigDecimal::kMaxScale) {
            EXPECT_THROW(a.setScale(scale), DecimalOverflow) << context;
            continue;
        }
        ExpectResult([&] { return a.setScale(scale, RoundingMode::Down); }, *Rescaled(a, scale, Mode::Down),
                     context + " down");
        ExpectResult([&] { return a.setScale(scale, RoundingMode::Up); }, *Rescaled(a, scale, Mode::Up),
                     context + " up");
        if (const auto exact = Rescaled(a, scale, Mode::Exact))
            ExpectResult([&] { return a.setScale(scale); }, *exact, context + " exact");
        else
            EXPECT_THROW(a.setScale(scale), DecimalArithmeticError) << context;
    }
}

// Text and conversions: the plain text names the reference's digits and reads
// back as the same value and scale; doubleValue is the C library's correctly rounded
// reading; longValue is the reference's quotient cut toward zero.
TEST(BigDecimalAgreement, PlainTextDoubleAndLongValue) {
    Operands operands(20260105);
    for (int i = 0; i < kCases && !testing::Test::HasFailure(); ++i) {
        const BigDecimal a = operands.Next();
        const std::string text = a.toPlainString();
        std::string digits = text;
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        const Exact asWritten{mpz_class(digits, 10), a.scale() > 0 ? a.scale() : 0};
        const Exact expected = *Rescaled(a, asWritten.scale, Mode::Exact);
        EXPECT_EQ(Describe(asWritten), Describe(expected)) << text;

        if (a.scale() >= 0) {  // the text's digits are the unscaled value's, so they fit
            const std::optional<BigDecimal> parsed = BigDecimal::Parse(text);
            ASSERT_TRUE(parsed.has_value()) << text;
            EXPECT_EQ(Describe(*parsed), Describe(a)) << text;
        }

        const std::string scientific = ToMpz(a.unscaled()).get_str() + "e" + std::to_string(-a.scale());
        EXPECT_EQ(a.doubleValue(), std::strtod(scientific.c_str(), nullptr)) << scientific;

        const Exact whole = *Rescaled(a, 0, Mode::Down);
        if (whole.unscaled.fits_slong_p())
            EXPECT_EQ(a.longValue(), whole.unscaled.get_si()) << text;
        else
            EXPECT_THROW(a.longValue(), DecimalOverflow) << text;
    }
}

}  // namespace
