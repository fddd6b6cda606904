#pragma once

#include <array>

// The tables for the pension allowance and the age relief that apply from 2005 on.
// Row k stands for the year 2004 + k (2005 to 2040); row 0 is unused and 0.
namespace pension {

constexpr int kRows = 37;
using Table = std::array<double, kRows>;

namespace detail {

// Each table falls linearly to its value of 2020 (row 16) and then more slowly to 0
// in 2040 (row 36). Entries are built from whole thousandths (or whole euro) with
// one division, so each is the double nearest its decimal value.
constexpr Table MakeTable(int start, int firstStep, int laterStep, int divisor) {
    Table table{};
    const int atRow16 = start - firstStep * 15;
    for (int row = 1; row < kRows; ++row) {
        const int value = row <= 16 ? start - firstStep * (row - 1) : atRow16 - laterStep * (row - 16);
        table[row] = static_cast<double>(value) / divisor;
    }
    return table;
}

}  // namespace detail

inline constexpr Table TAB1 = detail::MakeTable(400, 16, 8, 1000);  // pension allowance, share of the pension
inline constexpr Table TAB2 = detail::MakeTable(3000, 120, 60, 1);  // its cap, euro per year
inline constexpr Table TAB3 = detail::MakeTable(900, 36, 18, 1);  // supplement to the pension allowance, euro
inline constexpr Table TAB4 = detail::MakeTable(400, 16, 8, 1000);  // age relief, share of the wage
inline constexpr Table TAB5 = detail::MakeTable(1900, 76, 38, 1);   // its cap, euro per year

// The row for the year pensions began (VJAHR) or the year after the 64th birthday
// (AJAHR): years before 2006 read row 1, 2040 and later row 36.
int RowOfYear(int year);

}  // namespace pension
