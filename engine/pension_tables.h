#pragma once

// The 2006 tables for the pension allowance and the age relief. Row k stands for
// the year 2004 + k (2005 to 2040); row 0 is unused and 0.
namespace pension {

constexpr int kRows = 37;

extern const double TAB1[kRows];  // pension allowance, share of the pension
extern const double TAB2[kRows];  // cap of the pension allowance, euro per year
extern const double TAB3[kRows];  // supplement to the pension allowance, euro per year
extern const double TAB4[kRows];  // age relief, share of the wage
extern const double TAB5[kRows];  // cap of the age relief, euro per year

// The row for the year pensions began (VJAHR) or the year after the 64th birthday
// (AJAHR): years before 2006 read row 1, 2040 and later row 36.
int RowOfYear(int year);

}  // namespace pension
