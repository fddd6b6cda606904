#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The decimal arithmetic of the ministry's wage-tax flow charts, which are
// written against Java's BigDecimal: a value is an unscaled integer and a scale
// (value = unscaled × 10^-scale; the scale may be negative). add, subtract and
// multiply are exact and give Java's scales (the larger scale; the sum of the
// scales); divide with a scale and a mode rounds only where asked; divide
// without one and setScale without a mode must be exact, and a quotient that
// does not terminate or a value that would have to be rounded is an error of
// the chart, never a silent rounding. A result that does not fit the unscaled
// integer is an error too, never a wrong number.

// The two rounding modes the charts use: ROUND_DOWN cuts toward zero, ROUND_UP
// rounds away from zero whenever a discarded digit is not 0.
enum class RoundingMode { Down, Up };

// Every fault of the decimal arithmetic; the message says which operation failed.
class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The exact result does not fit the representation (or a scale left its range).
class DecimalOverflow : public DecimalError {
public:
    using DecimalError::DecimalError;
};

// divide(x) without a scale whose quotient does not terminate, setScale(n)
// without a mode that would have to round, or a division by zero: Java throws an
// ArithmeticException there, and so does a chart that is read wrongly.
class DecimalArithmeticError : public DecimalError {
public:
    using DecimalError::DecimalError;
};

class BigDecimal {
public:
    // A GCC and Clang extension; __extension__ keeps -Wpedantic quiet about it.
    __extension__ typedef __int128 Unscaled;

    // The scales a value may take. Java allows any int; the charts need a few
    // dozen at most (valueOf of a double has up to 17 + 300 digits only for tiny
    // doubles, which the charts never write).
    static constexpr int kMinScale = -64;
    static constexpr int kMaxScale = 64;

    constexpr BigDecimal() = default;  // 0 with scale 0
    // unscaled × 10^-scale; the scale must lie in [kMinScale, kMaxScale].
    constexpr BigDecimal(Unscaled unscaled, int scale) noexcept : m_unscaled(unscaled), m_scale(scale) {}

    // new BigDecimal(int), BigDecimal.valueOf(long): scale 0.
    static constexpr BigDecimal FromLong(std::int64_t value) noexcept { return BigDecimal(value, 0); }
    // BigDecimal.valueOf(double): the value of Double.toString(value), i.e. of the
    // double's shortest decimal text in Java's notation, so 0.1 gives 0.1 (scale
    // 1), 1.0 gives 1.0 (scale 1), 1e7 gives 1.0E+7 (unscaled 10, scale -6) and
    // 0.0065 + 0.07 gives 0.07650000000000001. Throws DecimalError for NaN and
    // infinities.
    static BigDecimal ValueOf(double value);
    // A decimal text as Java's BigDecimal(String) reads it: optional sign, digits
    // with an optional '.', optional exponent "e"/"E" with sign. "1.30" keeps
    // scale 2. Empty when the text is not such a number or does not fit.
    static std::optional<BigDecimal> Parse(std::string_view text);

    constexpr Unscaled unscaled() const noexcept { return m_unscaled; }
    constexpr int scale() const noexcept { return m_scale; }
    constexpr int signum() const noexcept { return (m_unscaled > 0) - (m_unscaled < 0); }

    BigDecimal add(const BigDecimal& other) const;
    BigDecimal subtract(const BigDecimal& other) const;
    BigDecimal multiply(const BigDecimal& other) const;
    // The quotient with `scale` decimals, rounded by `mode`.
    BigDecimal divide(const BigDecimal& divisor, int scale, RoundingMode mode) const;
    // The exact quotient, with Java's preferred scale (this scale minus the
    // divisor's) or the smallest larger scale that holds it exactly; throws
    // DecimalArithmeticError when it does not terminate.
    BigDecimal divide(const BigDecimal& divisor) const;
    BigDecimal setScale(int scale, RoundingMode mode) const;
    // Exact rescaling: throws DecimalArithmeticError when digits other than 0 would be cut.
    BigDecimal setScale(int scale) const;
    // -1, 0 or 1 by value; the scales do not matter (2.0 equals 2.00).
    int compareTo(const BigDecimal& other) const;
    // The integer part, truncated toward zero (Java's longValue); throws
    // DecimalOverflow where Java would silently keep only the low 64 bits.
    std::int64_t longValue() const;
    // Java's intValue() likewise.
    std::int32_t intValue() const;
    // The nearest double, as Java's doubleValue().
    double doubleValue() const;

    // The value written out without an exponent, as Java's toPlainString():
    // "-12.50", "0.005", "1000" for unscaled 1 at scale -3.
    std::string toPlainString() const;
    // Appends toPlainString() to `out` without a temporary string.
    void AppendPlainString(std::string& out) const;

    static const BigDecimal ZERO;
    static const BigDecimal ONE;
    static const BigDecimal TEN;

private:
    // setScale's three ways of cutting digits: the two modes and "must be exact".
    enum class Cut { Down, Up, Unnecessary };

    BigDecimal Rescale(int scale, Cut cut) const;

    // The general cases, out of line: 128-bit values, large scale differences,
    // overflow checks and the errors. The inline functions below handle the
    // common case (unscaled values within 64 bits, scales a few digits apart).
    static BigDecimal AddWide(const BigDecimal& left, const BigDecimal& right, bool negateRight);
    static BigDecimal MultiplyWide(const BigDecimal& left, const BigDecimal& right);
    static BigDecimal DivideWide(const BigDecimal& dividend, const BigDecimal& divisor, int scale,
                                 RoundingMode mode);
    static BigDecimal DivideExactWide(const BigDecimal& dividend, const BigDecimal& divisor);
    static BigDecimal RescaleWide(const BigDecimal& value, int scale, Cut cut);
    static int CompareWide(const BigDecimal& left, const BigDecimal& right);
    static std::int64_t LongValueWide(const BigDecimal& value);
    [[noreturn]] static void ThrowInexactRescale(const BigDecimal& value, int scale);

    Unscaled m_unscaled = 0;
    int m_scale = 0;
};

inline constexpr BigDecimal BigDecimal::ZERO{0, 0};
inline constexpr BigDecimal BigDecimal::ONE{1, 0};
inline constexpr BigDecimal BigDecimal::TEN{10, 0};

// The fast paths. Two unscaled values within 64 bits, one of them multiplied by
// at most 10^18, give products and sums well inside 128 bits (below 2^125), so
// these need no overflow check; everything else goes to the *Wide functions.
namespace big_decimal_detail {

inline constexpr int kMaxFastDigits = 18;

inline constexpr std::int64_t kPowersOfTen[kMaxFastDigits + 1] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL};

// 5^0 to 5^27, the powers of five within 64 bits.
inline constexpr int kMaxFivesInt64 = 27;
struct PowersOfFive {
    std::int64_t values[kMaxFivesInt64 + 1];
    constexpr PowersOfFive() : values{} {
        values[0] = 1;
        for (int k = 1; k <= kMaxFivesInt64; ++k) values[k] = values[k - 1] * 5;
    }
    constexpr std::int64_t operator[](int k) const { return values[k]; }
};
inline constexpr PowersOfFive kPowersOfFive;

// Within (-2^63, 2^63): 64-bit division of such values cannot trap.
constexpr bool FitsInt64(BigDecimal::Unscaled value) noexcept {
    return value == static_cast<std::int64_t>(value) &&
           static_cast<std::int64_t>(value) != std::numeric_limits<std::int64_t>::min();
}

constexpr bool IsValidScale(int scale) noexcept {
    return scale >= BigDecimal::kMinScale && scale <= BigDecimal::kMaxScale;
}

// value / 10^digits truncated, 1 <= digits <= 18. A constant divisor per case
// lets the compiler multiply by its reciprocal instead of dividing.
constexpr std::int64_t DivideByPowerOfTen(std::int64_t value, int digits) noexcept {
    switch (digits) {
        case 1: return value / 10LL;
        case 2: return value / 100LL;
        case 3: return value / 1000LL;
        case 4: return value / 10000LL;
        case 5: return value / 100000LL;
        case 6: return value / 1000000LL;
        case 7: return value / 10000000LL;
        case 8: return value / 100000000LL;
        case 9: return value / 1000000000LL;
        case 10: return value / 10000000000LL;
        case 11: return value / 100000000000LL;
        case 12: return value / 1000000000000LL;
        case 13: return value / 10000000000000LL;
        case 14: return value / 100000000000000LL;
        case 15: return value / 1000000000000000LL;
        case 16: return value / 10000000000000000LL;
        case 17: return value / 100000000000000000LL;
        default: return value / 1000000000000000000LL;
    }
}

}  // namespace big_decimal_detail

inline BigDecimal BigDecimal::add(const BigDecimal& other) const {
    using namespace big_decimal_detail;
    if (FitsInt64(m_unscaled) && FitsInt64(other.m_unscaled)) {
        const Unscaled left = static_cast<std::int64_t>(m_unscaled);
        const Unscaled right = static_cast<std::int64_t>(other.m_unscaled);
        const int difference = m_scale - other.m_scale;
        if (difference == 0) return {left + right, m_scale};
        if (difference > 0 && difference <= kMaxFastDigits)
            return {left + right * kPowersOfTen[difference], m_scale};
        if (difference < 0 && difference >= -kMaxFastDigits)
            return {left * kPowersOfTen[-difference] + right, other.m_scale};
    }
    return AddWide(*this, other, false);
}

inline BigDecimal BigDecimal::subtract(const BigDecimal& other) const {
    using namespace big_decimal_detail;
    if (FitsInt64(m_unscaled) && FitsInt64(other.m_unscaled)) {
        const Unscaled left = static_cast<std::int64_t>(m_unscaled);
        const Unscaled right = static_cast<std::int64_t>(other.m_unscaled);
        const int difference = m_scale - other.m_scale;
        if (difference == 0) return {left - right, m_scale};
        if (difference > 0 && difference <= kMaxFastDigits)
            return {left - right * kPowersOfTen[difference], m_scale};
        if (difference < 0 && difference >= -kMaxFastDigits)
            return {left * kPowersOfTen[-difference] - right, other.m_scale};
    }
    return AddWide(*this, other, true);
}

inline BigDecimal BigDecimal::multiply(const BigDecimal& other) const {
    using namespace big_decimal_detail;
    const int scale = m_scale + other.m_scale;
    if (FitsInt64(m_unscaled) && FitsInt64(other.m_unscaled) && IsValidScale(scale))
        return {Unscaled{static_cast<std::int64_t>(m_unscaled)} * static_cast<std::int64_t>(other.m_unscaled),
                scale};
    return MultiplyWide(*this, other);
}

inline BigDecimal BigDecimal::divide(const BigDecimal& divisor, int scale, RoundingMode mode) const {
    using namespace big_decimal_detail;
    // quotient = dividend × 10^shift / divisor, in units of 10^-scale
    const int shift = scale + divisor.m_scale - m_scale;
    if (FitsInt64(m_unscaled) && FitsInt64(divisor.m_unscaled) && divisor.m_unscaled != 0 &&
        shift >= -kMaxFastDigits && shift <= kMaxFastDigits && IsValidScale(scale)) {
        Unscaled numerator = static_cast<std::int64_t>(m_unscaled);
        Unscaled denominator = static_cast<std::int64_t>(divisor.m_unscaled);
        if (shift >= 0)
            numerator *= kPowersOfTen[shift];
        else
            denominator *= kPowersOfTen[-shift];
        if (FitsInt64(numerator) && FitsInt64(denominator)) {
            const auto top = static_cast<std::int64_t>(numerator);
            const auto bottom = static_cast<std::int64_t>(denominator);
            std::int64_t quotient = top / bottom;
            if (mode == RoundingMode::Up && quotient * bottom != top) quotient += (top < 0) == (bottom < 0) ? 1 : -1;
            return {quotient, scale};
        }
    }
    return DivideWide(*this, divisor, scale, mode);
}

inline BigDecimal BigDecimal::divide(const BigDecimal& divisor) const {
    using namespace big_decimal_detail;
    // A divisor 2^twos × 5^fives (1, 2, 5, 100, 10000 ...): the quotient is the
    // dividend × 10^decimals / divisor at `decimals` more decimals, an integer
    // multiplication; then the trailing zeros down to the preferred scale go.
    if (FitsInt64(m_unscaled) && FitsInt64(divisor.m_unscaled) && divisor.m_unscaled != 0) {
        auto dividend = static_cast<std::int64_t>(m_unscaled);
        auto bottom = static_cast<std::int64_t>(divisor.m_unscaled);
        if (bottom < 0) {
            bottom = -bottom;
            dividend = -dividend;
        }
        const int twos = __builtin_ctzll(static_cast<std::uint64_t>(bottom));
        const std::int64_t odd = bottom >> twos;
        int fives = 0;
        while (fives < kMaxFivesInt64 && kPowersOfFive[fives] < odd) ++fives;
        const int preferredScale = m_scale - divisor.m_scale;
        std::int64_t digits;
        if (kPowersOfFive[fives] == odd && twos - fives <= kMaxFivesInt64 &&
            !__builtin_mul_overflow(dividend,
                                    twos >= fives ? kPowersOfFive[twos - fives] : std::int64_t{1} << (fives - twos),
                                    &digits)) {
            int scale = preferredScale + (twos >= fives ? twos : fives);
            while (scale > preferredScale && digits % 10 == 0) {
                digits /= 10;
                --scale;
            }
            if (IsValidScale(scale)) return {digits, scale};
        }
    }
    return DivideExactWide(*this, divisor);
}

inline BigDecimal BigDecimal::Rescale(int scale, Cut cut) const {
    using namespace big_decimal_detail;
    const int digits = m_scale - scale;  // > 0: digits to cut; < 0: zeros to append
    if (digits == 0) return *this;
    if (FitsInt64(m_unscaled) && IsValidScale(scale)) {
        const auto value = static_cast<std::int64_t>(m_unscaled);
        if (digits < 0 && digits >= -kMaxFastDigits) return {Unscaled{value} * kPowersOfTen[-digits], scale};
        if (digits > 0 && digits <= kMaxFastDigits) {
            std::int64_t quotient = value / kPowersOfTen[digits];
            if (quotient * kPowersOfTen[digits] != value) {
                if (cut == Cut::Up) quotient += value < 0 ? -1 : 1;
                if (cut == Cut::Unnecessary) ThrowInexactRescale(*this, scale);
            }
            return {quotient, scale};
        }
    }
    return RescaleWide(*this, scale, cut);
}

inline BigDecimal BigDecimal::setScale(int scale, RoundingMode mode) const {
    return Rescale(scale, mode == RoundingMode::Up ? Cut::Up : Cut::Down);
}

inline BigDecimal BigDecimal::setScale(int scale) const { return Rescale(scale, Cut::Unnecessary); }

inline int BigDecimal::compareTo(const BigDecimal& other) const {
    using namespace big_decimal_detail;
    if (m_scale == other.m_scale) return (m_unscaled > other.m_unscaled) - (m_unscaled < other.m_unscaled);
    if (FitsInt64(m_unscaled) && FitsInt64(other.m_unscaled)) {
        Unscaled left = static_cast<std::int64_t>(m_unscaled);
        Unscaled right = static_cast<std::int64_t>(other.m_unscaled);
        const int difference = m_scale - other.m_scale;
        if (difference > 0 && difference <= kMaxFastDigits) {
            right *= kPowersOfTen[difference];
            return (left > right) - (left < right);
        }
        if (difference < 0 && difference >= -kMaxFastDigits) {
            left *= kPowersOfTen[-difference];
            return (left > right) - (left < right);
        }
    }
    return CompareWide(*this, other);
}

inline std::int64_t BigDecimal::longValue() const {
    using namespace big_decimal_detail;
    if (FitsInt64(m_unscaled)) {
        const auto value = static_cast<std::int64_t>(m_unscaled);
        if (m_scale == 0) return value;
        if (m_scale > 0 && m_scale <= kMaxFastDigits) return DivideByPowerOfTen(value, m_scale);
    }
    return LongValueWide(*this);
}
