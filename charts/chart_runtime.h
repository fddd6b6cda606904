#pragma once

// What the generated charts call besides BigDecimal and Java's int and long
// arithmetic (java_integers.h): decimal constants, array access that throws
// where Java would, and BigDecimal.valueOf(double) for a double only known at
// run time. Included by
// the generated code only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "big_decimal.h"
#include "charts.h"
#include "java_integers.h"

namespace charts::runtime {

// A decimal constant of the chart (unscaled value and scale) as one object:
// passing it by reference costs nothing, where a temporary would be built on the
// stack at every use.
template <std::int64_t Unscaled, int Scale>
inline constexpr BigDecimal Decimal{Unscaled, Scale};

// TAB[i] of a constant array; Java throws for an index outside it.
template <typename T, std::size_t N>
constexpr const T& At(const std::array<T, N>& table, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= N)
        throw std::out_of_range("chart table index out of range");
    return table[static_cast<std::size_t>(index)];
}

// BigDecimal.valueOf(double) at run time. The factor f is 1.0 for everybody
// outside the factor procedure, so that value skips the shortest-text search.
inline BigDecimal ValueOfDouble(double value) {
    if (value == 1.0) return BigDecimal(10, 1);  // Double.toString(1.0) is "1.0"
    return BigDecimal::ValueOf(value);
}

}  // namespace charts::runtime
