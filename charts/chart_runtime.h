#pragma once

// What the generated charts call besides BigDecimal: Java's int and long
// arithmetic (two's complement, wrapping; division truncates toward zero and
// throws on a zero divisor), array access that throws where Java would, and
// BigDecimal.valueOf(double) for a double only known at run time. Included by
// the generated code only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "big_decimal.h"
#include "charts.h"

namespace charts::runtime {

template <typename Int, typename Unsigned>
constexpr Int Wrap(Unsigned value) {
    return static_cast<Int>(value);  // two's complement since C++20
}

constexpr std::int32_t IntAdd(std::int32_t a, std::int32_t b) {
    return Wrap<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t IntSub(std::int32_t a, std::int32_t b) {
    return Wrap<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t IntMul(std::int32_t a, std::int32_t b) {
    return Wrap<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t IntDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) throw DecimalArithmeticError("int division by zero");
    if (b == -1) return IntSub(0, a);  // MIN_VALUE / -1 wraps to MIN_VALUE
    return a / b;
}
constexpr std::int64_t LongAdd(std::int64_t a, std::int64_t b) {
    return Wrap<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t LongSub(std::int64_t a, std::int64_t b) {
    return Wrap<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t LongMul(std::int64_t a, std::int64_t b) {
    return Wrap<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
inline std::int64_t LongDiv(std::int64_t a, std::int64_t b) {
    if (b == 0) throw DecimalArithmeticError("long division by zero");
    if (b == -1) return LongSub(0, a);
    return a / b;
}

// TAB[i] of a constant array; Java throws for an index outside it.
template <typename T, std::size_t N>
constexpr const T& At(const std::array<T, N>& table, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= N) throw std::out_of_range("chart table index out of range");
    return table[static_cast<std::size_t>(index)];
}

// BigDecimal.valueOf(double) at run time. The factor f is 1.0 for everybody
// outside the factor procedure, so that value skips the shortest-text search.
inline BigDecimal ValueOfDouble(double value) {
    if (value == 1.0) return BigDecimal(10, 1);  // Double.toString(1.0) is "1.0"
    return BigDecimal::ValueOf(value);
}

}  // namespace charts::runtime
