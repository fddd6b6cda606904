#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

struct TariffCase {
    const char* name;
    int year;
    double income;  // X, euro
    double tax;     // ST, euro
};

// Each zone bound belongs to the zone above it; the zones join without a jump.
const TariffCase kTariffCases[] = {
    {"2002_below_basic_allowance", 2002, 7235, 0},
    {"2002_first_progression_zone", 2002, 7236, 7},
    {"2002_second_progression_zone", 2002, 9252, 440},
    {"2002_top_zone", 2002, 55008, 16806},
    // Y × 278.65 is 507.143 in decimals but the double just below: the cut takes
    // one more thousandth off and the tax is one euro less than decimal arithmetic.
    {"2002_cut_follows_the_double", 2002, 27416, 5540},
    {"2004_below_basic_allowance", 2004, 7664, 0},
    {"2004_first_zone_start", 2004, 7665, 0},
    {"2004_first_zone_end", 2004, 12739, 1016},
    {"2004_second_zone_start", 2004, 12740, 1016},
    {"2004_second_zone_end", 2004, 52151, 14623},
    {"2004_top_zone", 2004, 52152, 14623},
    {"2005_first_zone_start", 2005, 7665, 0},
    {"2005_first_zone_end", 2005, 12739, 988},
    {"2005_second_zone_start", 2005, 12740, 989},
    {"2005_second_zone_middle", 2005, 46569, 11715},
    {"2005_second_zone_end", 2005, 52151, 13989},
    {"2005_top_zone", 2005, 52152, 13989},
    {"2006_same_tariff_as_2005", 2006, 46569, 11715},
    {"negative_income", 2006, -5000, 0},
};

void RunTariff(CSteuerBerechnung& engine) {
    switch (engine.Year) {
    case 2002: engine.UPTAB02(); break;
    case 2004: engine.UPTAB04(); break;
    default: engine.UPTAB05(); break;
    }
}

class TariffTest : public testing::TestWithParam<TariffCase> {};

TEST_P(TariffTest, TaxOfOneShare) {
    const TariffCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year);
    engine.KZTAB = 1;
    engine.X = c.income;
    RunTariff(engine);
    EXPECT_EQ(engine.ST, c.tax);
}

TEST_P(TariffTest, SplittingDoublesTheTax) {
    const TariffCase& c = GetParam();
    CSteuerBerechnung engine = MakeEngine(c.year);
    engine.KZTAB = 2;
    engine.X = c.income;
    RunTariff(engine);
    EXPECT_EQ(engine.ST, 2 * c.tax);
}

INSTANTIATE_TEST_SUITE_P(Zones, TariffTest, testing::ValuesIn(kTariffCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 0.0001 is a multiplication: the progression variable carries the double's error.
TEST(Tariff, ProgressionVariableIsAMultiplicationByTheDouble00001) {
    CSteuerBerechnung engine = MakeEngine(2005);
    engine.KZTAB = 1;
    engine.X = 20000;
    engine.UPTAB05();
    EXPECT_EQ(engine.Y, (20000.0 - 12739) * 0.0001);
}

TEST(Tariff, ZeroAndTopZonesLeaveTheProgressionVariablesAlone) {
    CSteuerBerechnung engine = MakeEngine(2004);
    engine.KZTAB = 1;
    engine.Y = 7;
    engine.RW = 8;
    for (double income : {100.0, 90000.0}) {
        engine.X = income;
        engine.UPTAB04();
        EXPECT_EQ(engine.Y, 7);
        EXPECT_EQ(engine.RW, 8);
    }
}

}  // namespace
