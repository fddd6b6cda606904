#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "big_decimal.h"

// Java's int and long arithmetic, which the flow charts use for table indexes,
// counters and (in 2006) amounts in whole cents: two's complement that wraps on
// overflow instead of being undefined, division and remainder truncating toward
// zero, MIN_VALUE / -1 wrapping to MIN_VALUE, and division by zero an error.
namespace java {

using Int = std::int32_t;
using Long = std::int64_t;

// The arithmetic runs on the unsigned types, where wrapping is defined; the
// conversion back to the signed type is modular in C++20 like Java's.
constexpr Int IntAdd(Int a, Int b) noexcept {
    return static_cast<Int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr Int IntSubtract(Int a, Int b) noexcept {
    return static_cast<Int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr Int IntMultiply(Int a, Int b) noexcept {
    return static_cast<Int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr Int IntNegate(Int a) noexcept { return static_cast<Int>(0U - static_cast<std::uint32_t>(a)); }

constexpr Long LongAdd(Long a, Long b) noexcept {
    return static_cast<Long>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr Long LongSubtract(Long a, Long b) noexcept {
    return static_cast<Long>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr Long LongMultiply(Long a, Long b) noexcept {
    return static_cast<Long>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr Long LongNegate(Long a) noexcept { return static_cast<Long>(0ULL - static_cast<std::uint64_t>(a)); }

namespace detail {
[[noreturn]] inline void ThrowDivisionByZero() { throw DecimalArithmeticError("/ by zero"); }

template <typename T>
constexpr T Quotient(T a, T b) {
    if (b == 0) ThrowDivisionByZero();
    if (b == -1)
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(0) -
                              static_cast<std::make_unsigned_t<T>>(a));
    return a / b;
}

template <typename T>
constexpr T Remainder(T a, T b) {
    if (b == 0) ThrowDivisionByZero();
    if (b == -1) return 0;
    return a % b;
}
}  // namespace detail

// a / b toward zero; Integer.MIN_VALUE / -1 is Integer.MIN_VALUE.
constexpr Int IntDivide(Int a, Int b) { return detail::Quotient(a, b); }
// a % b with the sign of a; Integer.MIN_VALUE % -1 is 0.
constexpr Int IntRemainder(Int a, Int b) { return detail::Remainder(a, b); }
constexpr Long LongDivide(Long a, Long b) { return detail::Quotient(a, b); }
constexpr Long LongRemainder(Long a, Long b) { return detail::Remainder(a, b); }

// Widening conversions: int → double is exact; long → double rounds to the
// nearest double, ties to even, as the C++ conversion does in the default
// rounding mode.
constexpr double IntToDouble(Int value) noexcept { return static_cast<double>(value); }
constexpr double LongToDouble(Long value) noexcept { return static_cast<double>(value); }
constexpr Long IntToLong(Int value) noexcept { return value; }

// Narrowing as Java's cast: NaN gives 0, values beyond the range give the
// nearest bound, everything else is truncated toward zero.
template <typename T>
constexpr T DoubleToInteger(double value) noexcept {
    if (value != value) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // 2^31 and 2^63 are exact doubles; every double below them converts safely.
    if (value >= -static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
constexpr Int DoubleToInt(double value) noexcept { return DoubleToInteger<Int>(value); }
constexpr Long DoubleToLong(double value) noexcept { return DoubleToInteger<Long>(value); }
// (int) of a long keeps the low 32 bits.
constexpr Int LongToInt(Long value) noexcept { return static_cast<Int>(value); }

}  // namespace java
