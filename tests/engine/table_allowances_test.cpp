#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

struct AllowanceCase {
    const char* name;
    int year;
    int taxClass;
    double children;
    double employeeLumpSum;  // ANP
    double specialExpenses;  // SAP
    double childAllowances;  // KFB
    int table;               // KZTAB
    double tableAllowances;  // ZTABFB
};

// Annual wage 30000 euro, no pensions: the employee lump sum in full from 2005 on too.
const AllowanceCase kCases[] = {
    {"2002_class1", 2002, 1, 1, 1044, 36, 5808, 1, 1080},
    {"2002_class2_single_parent", 2002, 2, 1, 1044, 36, 5808, 1, 3420},
    {"2002_class3_splitting", 2002, 3, 2, 1044, 72, 11616, 2, 1116},
    {"2002_class4_half_child", 2002, 4, 1, 1044, 36, 2904, 1, 1080},
    {"2002_class5", 2002, 5, 1, 1044, 0, 0, 1, 1044},
    {"2002_class6", 2002, 6, 1, 0, 0, 0, 1, 0},
    {"2004_class1", 2004, 1, 0.5, 920, 36, 2904, 1, 956},
    {"2004_class2", 2004, 2, 0, 920, 36, 0, 1, 2264},
    {"2004_class5", 2004, 5, 0, 920, 0, 0, 1, 920},
    {"2005_class1", 2005, 1, 0, 920, 36, 0, 1, 956},
    {"2005_class3", 2005, 3, 1, 920, 72, 5808, 2, 992},
    {"2005_class5_keeps_lump_sum", 2005, 5, 1, 920, 0, 0, 1, 920},
    {"2005_class6_none", 2005, 6, 1, 0, 0, 0, 1, 0},
    {"2006_class2", 2006, 2, 0, 920, 36, 0, 1, 2264},
    {"2006_class5_keeps_lump_sum", 2006, 5, 0, 920, 0, 0, 1, 920},
    {"2006_class6_none", 2006, 6, 0, 0, 0, 0, 1, 0},
};

class TableAllowancesTest : public testing::TestWithParam<AllowanceCase> {};

TEST_P(TableAllowancesTest, BuildsTheAllowancesOfTheTaxTable) {
    const AllowanceCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year, 1, c.taxClass);
    engine.Input.RE4 = 3000000;
    engine.Input.ZKF = c.children;
    engine.ZRE4 = 30000;
    engine.MZTABFB();
    EXPECT_EQ(engine.ANP, c.employeeLumpSum);
    EXPECT_EQ(engine.SAP, c.specialExpenses);
    EXPECT_EQ(engine.KFB, c.childAllowances);
    EXPECT_EQ(engine.KZTAB, c.table);
    EXPECT_EQ(engine.ZTABFB, c.tableAllowances);
}

INSTANTIATE_TEST_SUITE_P(ClassesAndYears, TableAllowancesTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableAllowances, LumpSumIsAtMostTheWageIn2006ButNotIn2005) {
    CSteuerBerechnung y2006 = MakeEngine(2006);
    y2006.Input.RE4 = 50000;
    y2006.ZRE4 = 500;
    y2006.MZTABFB();
    EXPECT_EQ(y2006.ANP, 500);

    CSteuerBerechnung y2005 = MakeEngine(2005);
    y2005.Input.RE4 = 50000;
    y2005.ZRE4 = 500;
    y2005.MZTABFB();
    EXPECT_EQ(y2005.ANP, 920);
}

TEST(TableAllowances, PensionLumpSumAndSupplementIn2006) {
    // Pensions only: 102 euro lump sum and the supplement in the table allowances.
    CSteuerBerechnung onlyPensions = MakeEngine(2006);
    onlyPensions.ZVBEZ = 20000;
    onlyPensions.ZRE4 = 20000;
    onlyPensions.FVBZ = 864;
    onlyPensions.MZTABFB();
    EXPECT_EQ(onlyPensions.ANP, 102);
    EXPECT_EQ(onlyPensions.ZTABFB, 864 + 36 + 102);

    // Small pensions: the supplement is cut to the pensions, which leaves no lump sum.
    CSteuerBerechnung smallPensions = MakeEngine(2006);
    smallPensions.ZVBEZ = 500;
    smallPensions.ZRE4 = 500;
    smallPensions.FVBZ = 864;
    smallPensions.MZTABFB();
    EXPECT_EQ(smallPensions.FVBZ, 500);
    EXPECT_EQ(smallPensions.ANP, 0);

    // Pensions and wage: 102 on the pensions plus the wage part up to 920.
    CSteuerBerechnung both = MakeEngine(2006);
    both.ZVBEZ = 10000;
    both.ZRE4 = 10400;
    both.FVBZ = 864;
    both.MZTABFB();
    EXPECT_EQ(both.ANP, 502);

    // Class VI gets no employee lump sum at all.
    CSteuerBerechnung classSix = MakeEngine(2006, 1, 6);
    classSix.ZVBEZ = 10000;
    classSix.ZRE4 = 30000;
    classSix.FVBZ = 864;
    classSix.MZTABFB();
    EXPECT_EQ(classSix.ANP, 0);
    EXPECT_EQ(classSix.ZTABFB, 864);
}

TEST(TableAllowances, PensionLumpSumIn2005) {
    CSteuerBerechnung engine = MakeEngine(2005);
    engine.Input.RE4 = 2000000;
    engine.Input.VBEZ = 2000000;
    engine.FVBZ = 900;
    engine.MZTABFB();
    EXPECT_EQ(engine.ANP, 102);
    EXPECT_EQ(engine.ZTABFB, 900 + 36 + 102);
}

TEST(TableAllowances, ProvisionSwitchIsResetIn2004And2005Only) {
    for (int year : {2002, 2004, 2005, 2006}) {
        SCOPED_TRACE(year);
        CSteuerBerechnung engine = MakeEngine(year);
        engine.KENNZ = 1;
        engine.MZTABFB();
        EXPECT_EQ(engine.KENNZ, year == 2004 || year == 2005 ? 0 : 1);
    }
}

}  // namespace
