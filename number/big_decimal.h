#pragma once

#include <cstdint>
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
    using Unscaled = __int128;

    // The scales a value may take. Java allows any int; the charts need a few
    // dozen at most (valueOf of a double has up to 17 + 300 digits only for tiny
    // doubles, which the charts never write).
    static constexpr int kMinScale = -64;
    static constexpr int kMaxScale = 64;

    constexpr BigDecimal() = default;  // 0 with scale 0
    constexpr BigDecimal(Unscaled unscaled, int scale) : m_unscaled(unscaled), m_scale(scale) {}

    // new BigDecimal(int), BigDecimal.valueOf(long): scale 0.
    static constexpr BigDecimal FromLong(std::int64_t value) { return BigDecimal(value, 0); }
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

    constexpr Unscaled unscaled() const { return m_unscaled; }
    constexpr int scale() const { return m_scale; }
    int signum() const { return (m_unscaled > 0) - (m_unscaled < 0); }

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
    Unscaled m_unscaled = 0;
    int m_scale = 0;
};

inline constexpr BigDecimal BigDecimal::ZERO{0, 0};
inline constexpr BigDecimal BigDecimal::ONE{1, 0};
inline constexpr BigDecimal BigDecimal::TEN{10, 0};
