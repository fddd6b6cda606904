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
    __extension__ typedef unsigned __int128 UnsignedUnscaled;

    // The scales a value may take. Java allows any int; the charts need a few
    // dozen at most (valueOf of a double has up to 17 + 300 digits only for tiny
    // doubles, which the charts never write).
    static constexpr int kMinScale = -64;
    static constexpr int kMaxScale = 64;

    constexpr BigDecimal() = default;  // 0 with scale 0
    // unscaled × 10^-scale; the scale must lie in [kMinScale, kMaxScale].
    constexpr BigDecimal(Unscaled unscaled, int scale) noexcept
        : m_low(static_cast<std::int64_t>(static_cast<std::uint64_t>(unscaled))),
          m_high(static_cast<std::int64_t>(
              static_cast<std::uint64_t>((static_cast<UnsignedUnscaled>(unscaled) -
                                          static_cast<UnsignedUnscaled>(static_cast<Unscaled>(m_low))) >>
                                         64))),
          m_scale(scale) {}

    // new BigDecimal(int), BigDecimal.valueOf(long): scale 0.
    static constexpr BigDecimal FromLong(std::int64_t value) noexcept {
        return BigDecimal(SmallTag{}, value, 0);
    }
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

    constexpr Unscaled unscaled() const noexcept {
        return static_cast<Unscaled>(
            (static_cast<UnsignedUnscaled>(static_cast<std::uint64_t>(m_high)) << 64) +
            static_cast<UnsignedUnscaled>(static_cast<Unscaled>(m_low)));
    }
    constexpr int scale() const noexcept { return m_scale; }
    constexpr int signum() const noexcept {
        if (IsSmall()) return m_low > 0 ? 1 : m_low < 0 ? -1 : 0;
        return unscaled() < 0 ? -1 : 1;
    }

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
    // compareTo as relations (a.compareTo(b) < 0 is a < b), each one comparison
    // of the unscaled values in the common case. Equality too is by value.
    friend bool operator==(const BigDecimal& left, const BigDecimal& right) {
        return left.Relate(right, Relation::Equal);
    }
    friend bool operator<(const BigDecimal& left, const BigDecimal& right) {
        return left.Relate(right, Relation::Less);
    }
    friend bool operator>(const BigDecimal& left, const BigDecimal& right) {
        return right.Relate(left, Relation::Less);
    }
    friend bool operator<=(const BigDecimal& left, const BigDecimal& right) {
        return !right.Relate(left, Relation::Less);
    }
    friend bool operator>=(const BigDecimal& left, const BigDecimal& right) {
        return !left.Relate(right, Relation::Less);
    }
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

    enum class Relation { Equal, Less };
    // Both unscaled values within 64 bits and brought to the larger scale without
    // leaving 64 bits: true, with the aligned values.
    bool AlignSmall(const BigDecimal& other, std::int64_t& left, std::int64_t& right) const;
    bool Relate(const BigDecimal& other, Relation relation) const;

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

    // A value from the 64-bit fast paths.
    struct SmallTag {};
    constexpr BigDecimal(SmallTag, std::int64_t unscaled, int scale) noexcept
        : m_low(unscaled), m_high(0), m_scale(scale) {}

    // The unscaled value within 64 bits (then m_low), where the fast paths work on it.
    constexpr bool IsSmall() const noexcept { return m_high == 0; }

    // The unscaled value is m_high × 2^64 + m_low, with m_low read as a signed
    // 64-bit number (and the sum taken modulo 2^128). Every value has one such
    // pair, and m_high is 0 exactly when the value fits 64 bits: the fast paths
    // test one word for both operands and make a result without a sign extension.
    // Two general-register halves rather than one __int128 also keep the
    // compiler from copying values through vector registers and memory.
    std::int64_t m_low = 0;
    std::int64_t m_high = 0;
    int m_scale = 0;
};

inline constexpr BigDecimal BigDecimal::ZERO{0, 0};
inline constexpr BigDecimal BigDecimal::ONE{1, 0};
inline constexpr BigDecimal BigDecimal::TEN{10, 0};

// The fast paths: unscaled values within 64 bits, scales at most 18 digits
// apart, and 64-bit arithmetic whose overflow the processor flags
// (__builtin_*_overflow). A result that leaves 64 bits, and everything else, goes
// to the exact 128-bit *Wide functions out of line; only multiply keeps its
// 128-bit product inline, because the weekly conversion factors of the charts
// make such products common.
namespace big_decimal_detail {

inline constexpr int kMaxFastDigits = 18;

inline constexpr std::int64_t kPowersOfTen[kMaxFastDigits + 1] = {1LL,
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

constexpr bool IsValidScale(int scale) noexcept {
    return static_cast<unsigned>(scale - BigDecimal::kMinScale) <=
           static_cast<unsigned>(BigDecimal::kMaxScale - BigDecimal::kMinScale);
}

// value × 10^digits, 0 <= digits <= 18; false when it leaves 64 bits.
constexpr bool ScaleUpSmall(std::int64_t value, int digits, std::int64_t& result) noexcept {
    return !__builtin_mul_overflow(value, kPowersOfTen[digits], &result);
}

// n / 10^k = (n × multiplier) >> shift for every 0 <= n <= 2^63 (Granlund and
// Montgomery: with l = ceil(log2 10^k), multiplier = floor(2^(63+l) / 10^k) + 1
// is below 2^64, and as multiplier × 10^k exceeds 2^(63+l) by less than 2^l, the
// product errs by less than 1/10^k over dividends up to 2^63, too little to
// change the integer part). A multiplication instead of a 64-bit division,
// which costs several times more.
struct PowerOfTenReciprocals {
    std::uint64_t multipliers[kMaxFastDigits + 1];
    int shifts[kMaxFastDigits + 1];
    constexpr PowerOfTenReciprocals() : multipliers{}, shifts{} {
        for (int k = 1; k <= kMaxFastDigits; ++k) {
            const auto divisor = static_cast<std::uint64_t>(kPowersOfTen[k]);
            int bits = 0;
            while ((std::uint64_t{1} << bits) < divisor) ++bits;
            const BigDecimal::UnsignedUnscaled multiplier =
                (BigDecimal::UnsignedUnscaled{1} << (63 + bits)) / divisor + 1;
            multipliers[k] = static_cast<std::uint64_t>(multiplier);
            shifts[k] = 63 + bits;
        }
    }
};
inline constexpr PowerOfTenReciprocals kReciprocals;

// The bound the proof needs: multiplier × 10^k exceeds 2^shift by less than 2^l.
constexpr bool ReciprocalsAreExact() {
    for (int k = 1; k <= kMaxFastDigits; ++k) {
        const BigDecimal::UnsignedUnscaled product =
            static_cast<BigDecimal::UnsignedUnscaled>(kReciprocals.multipliers[k]) * kPowersOfTen[k];
        const BigDecimal::UnsignedUnscaled power = BigDecimal::UnsignedUnscaled{1} << kReciprocals.shifts[k];
        if (product <= power ||
            product - power >= (BigDecimal::UnsignedUnscaled{1} << (kReciprocals.shifts[k] - 63)))
            return false;
    }
    return true;
}
static_assert(ReciprocalsAreExact());

// -2^63 / -1, the one 64-bit quotient that does not fit (the processor traps).
constexpr bool TrapsOnDivision(std::int64_t top, std::int64_t bottom) noexcept {
    return bottom == -1 && top == std::numeric_limits<std::int64_t>::min();
}

// top / bottom rounded by mode, bottom != 0 and not a trapping pair.
constexpr std::int64_t RoundedQuotient(std::int64_t top, std::int64_t bottom, RoundingMode mode) noexcept {
    const std::int64_t quotient = top / bottom;
    if (mode == RoundingMode::Up && top % bottom != 0) return quotient + ((top < 0) == (bottom < 0) ? 1 : -1);
    return quotient;
}

// value / 10^digits truncated toward zero, 1 <= digits <= 18, any 64-bit value.
constexpr std::int64_t DivideByPowerOfTen(std::int64_t value, int digits) noexcept {
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto quotient = static_cast<std::int64_t>(static_cast<BigDecimal::UnsignedUnscaled>(magnitude) *
                                                        kReciprocals.multipliers[digits] >>
                                                    kReciprocals.shifts[digits]);
    return value < 0 ? -quotient : quotient;
}

}  // namespace big_decimal_detail

inline BigDecimal BigDecimal::add(const BigDecimal& other) const {
    if ((m_high | other.m_high) == 0) {
        std::int64_t sum;
        if (m_scale == other.m_scale) {  // the common case first
            if (!__builtin_add_overflow(m_low, other.m_low, &sum)) return {SmallTag{}, sum, m_scale};
        } else {
            std::int64_t left;
            std::int64_t right;
            if (AlignSmall(other, left, right) && !__builtin_add_overflow(left, right, &sum))
                return {SmallTag{}, sum, m_scale > other.m_scale ? m_scale : other.m_scale};
        }
    }
    return AddWide(*this, other, false);
}

inline BigDecimal BigDecimal::subtract(const BigDecimal& other) const {
    if ((m_high | other.m_high) == 0) {
        std::int64_t difference;
        if (m_scale == other.m_scale) {  // the common case first
            if (!__builtin_sub_overflow(m_low, other.m_low, &difference))
                return {SmallTag{}, difference, m_scale};
        } else {
            std::int64_t left;
            std::int64_t right;
            if (AlignSmall(other, left, right) && !__builtin_sub_overflow(left, right, &difference))
                return {SmallTag{}, difference, m_scale > other.m_scale ? m_scale : other.m_scale};
        }
    }
    return AddWide(*this, other, true);
}

inline BigDecimal BigDecimal::multiply(const BigDecimal& other) const {
    using namespace big_decimal_detail;
    const int scale = m_scale + other.m_scale;
    if ((m_high | other.m_high) == 0 && IsValidScale(scale)) {
        std::int64_t product;
        if (!__builtin_mul_overflow(m_low, other.m_low, &product)) return {SmallTag{}, product, scale};
        // Two 64-bit values: the product has at most 127 bits.
        return {Unscaled{m_low} * other.m_low, scale};
    }
    return MultiplyWide(*this, other);
}

inline BigDecimal BigDecimal::divide(const BigDecimal& divisor, int scale, RoundingMode mode) const {
    using namespace big_decimal_detail;
    if ((m_high | divisor.m_high) == 0 && divisor.m_low != 0 && IsValidScale(scale)) {
        // quotient = dividend × 10^shift / divisor, in units of 10^-scale. Two
        // division sites: where the divisor is a constant of the chart (12, 100,
        // 360 ...), the compiler turns the first into a multiplication.
        const int shift = scale + divisor.m_scale - m_scale;
        std::int64_t scaled;
        if (shift >= 0) {
            if (shift <= kMaxFastDigits && ScaleUpSmall(m_low, shift, scaled) &&
                !TrapsOnDivision(scaled, divisor.m_low))
                return {SmallTag{}, RoundedQuotient(scaled, divisor.m_low, mode), scale};
        } else if (shift >= -kMaxFastDigits && ScaleUpSmall(divisor.m_low, -shift, scaled) &&
                   !TrapsOnDivision(m_low, scaled)) {
            return {SmallTag{}, RoundedQuotient(m_low, scaled, mode), scale};
        }
    }
    return DivideWide(*this, divisor, scale, mode);
}

inline BigDecimal BigDecimal::divide(const BigDecimal& divisor) const {
    using namespace big_decimal_detail;
    // A divisor 2^twos × 5^fives (1, 2, 5, 100, 10000 ...): the quotient is the
    // dividend × 10^decimals / divisor at `decimals` more decimals, an integer
    // multiplication; then the trailing zeros down to the preferred scale go.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if ((m_high | divisor.m_high) == 0 && divisor.m_low != 0 && m_low != kMin && divisor.m_low != kMin) {
        auto dividend = m_low;
        auto bottom = divisor.m_low;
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
            !__builtin_mul_overflow(
                dividend, twos >= fives ? kPowersOfFive[twos - fives] : std::int64_t{1} << (fives - twos),
                &digits)) {
            int scale = preferredScale + (twos >= fives ? twos : fives);
            while (scale > preferredScale && digits % 10 == 0) {
                digits /= 10;
                --scale;
            }
            if (IsValidScale(scale)) return {SmallTag{}, digits, scale};
        }
    }
    return DivideExactWide(*this, divisor);
}

inline BigDecimal BigDecimal::Rescale(int scale, Cut cut) const {
    using namespace big_decimal_detail;
    const int digits = m_scale - scale;  // > 0: digits to cut; < 0: zeros to append
    if (digits == 0) return *this;
    if (IsSmall() && IsValidScale(scale)) {
        const std::int64_t value = m_low;
        if (digits < 0) {
            std::int64_t scaled;
            if (digits >= -kMaxFastDigits && ScaleUpSmall(value, -digits, scaled))
                return {SmallTag{}, scaled, scale};
        } else if (digits <= kMaxFastDigits) {
            std::int64_t quotient = DivideByPowerOfTen(value, digits);
            // |quotient × 10^digits| <= |value|: no overflow
            if (quotient * kPowersOfTen[digits] != value) {
                if (cut == Cut::Up) quotient += value < 0 ? -1 : 1;
                if (cut == Cut::Unnecessary) ThrowInexactRescale(*this, scale);
            }
            return {SmallTag{}, quotient, scale};
        }
    }
    return RescaleWide(*this, scale, cut);
}

inline BigDecimal BigDecimal::setScale(int scale, RoundingMode mode) const {
    return Rescale(scale, mode == RoundingMode::Up ? Cut::Up : Cut::Down);
}

inline BigDecimal BigDecimal::setScale(int scale) const { return Rescale(scale, Cut::Unnecessary); }

inline bool BigDecimal::AlignSmall(const BigDecimal& other, std::int64_t& left, std::int64_t& right) const {
    using namespace big_decimal_detail;
    if ((m_high | other.m_high) != 0) return false;
    left = m_low;
    right = other.m_low;
    const int difference = m_scale - other.m_scale;
    if (difference == 0) return true;
    if (difference > 0) return difference <= kMaxFastDigits && ScaleUpSmall(right, difference, right);
    return difference >= -kMaxFastDigits && ScaleUpSmall(left, -difference, left);
}

inline int BigDecimal::compareTo(const BigDecimal& other) const {
    std::int64_t left;
    std::int64_t right;
    if (AlignSmall(other, left, right)) return (left > right) - (left < right);
    return CompareWide(*this, other);
}

inline bool BigDecimal::Relate(const BigDecimal& other, Relation relation) const {
    std::int64_t left;
    std::int64_t right;
    if (AlignSmall(other, left, right)) return relation == Relation::Equal ? left == right : left < right;
    const int order = CompareWide(*this, other);
    return relation == Relation::Equal ? order == 0 : order < 0;
}

inline std::int64_t BigDecimal::longValue() const {
    using namespace big_decimal_detail;
    if (IsSmall()) {
        if (m_scale == 0) return m_low;
        if (m_scale > 0 && m_scale <= kMaxFastDigits)
            return big_decimal_detail::DivideByPowerOfTen(m_low, m_scale);
    }
    return LongValueWide(*this);
}
