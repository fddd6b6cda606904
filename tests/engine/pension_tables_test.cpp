#include <gtest/gtest.h>

#include "pension_tables.h"

namespace {

using namespace pension;

struct RowCase {
    int row;
    double share, cap, supplement, reliefShare, reliefCap;
};

// First year, the turn of the slope in 2020, a row of each slope, and the end.
const RowCase kRows[] = {
    {1, 0.4, 3000, 900, 0.4, 1900},   {2, 0.384, 2880, 864, 0.384, 1824}, {8, 0.288, 2160, 648, 0.288, 1368},
    {16, 0.16, 1200, 360, 0.16, 760}, {17, 0.152, 1140, 342, 0.152, 722}, {35, 0.008, 60, 18, 0.008, 38},
    {36, 0.0, 0, 0, 0.0, 0},
};

TEST(PensionTables, EntriesAreTheNearestDoublesOfTheStatutoryValues) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(TAB1[c.row], c.share);
        EXPECT_EQ(TAB2[c.row], c.cap);
        EXPECT_EQ(TAB3[c.row], c.supplement);
        EXPECT_EQ(TAB4[c.row], c.reliefShare);
        EXPECT_EQ(TAB5[c.row], c.reliefCap);
    }
    EXPECT_EQ(TAB1[0], 0.0);
}

TEST(PensionTables, RowOfYearClampsToTheTable) {
    EXPECT_EQ(RowOfYear(0), 1);
    EXPECT_EQ(RowOfYear(1990), 1);
    EXPECT_EQ(RowOfYear(2005), 1);
    EXPECT_EQ(RowOfYear(2006), 2);
    EXPECT_EQ(RowOfYear(2012), 8);
    EXPECT_EQ(RowOfYear(2039), 35);
    EXPECT_EQ(RowOfYear(2040), 36);
    EXPECT_EQ(RowOfYear(2045), 36);
}

}  // namespace
