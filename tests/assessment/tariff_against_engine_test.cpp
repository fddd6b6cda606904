// The tariff of 2002 to 2005, the years before the flow charts, against the
// wage-tax engine's tariffs (doubles), on every taxable income in one-euro steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "income_tax_tariff.h"
#include "steuer_berechnung.h"

namespace {

using assessment::IncomeTaxTariff;

constexpr std::int64_t kEveryEuroUpTo = 300'000;

// The engine's tariff of `year`; in 2002 and 2003 its X is the middle of the
// 36-euro step that holds the income, as its annual tax computes it.
std::int64_t EngineTariff(int year, std::int64_t income) {
    CSteuerBerechnung engine;
    engine.Year = year;
    engine.TableStep = 36;
    engine.KZTAB = 1;
    engine.X = static_cast<double>(year <= 2003 ? income - income % 36 + 18 : income);
    switch (year) {
    case 2002:
    case 2003: engine.UPTAB02(); break;
    case 2004: engine.UPTAB04(); break;
    default: engine.UPTAB05(); break;
    }
    return static_cast<std::int64_t>(engine.ST);
}

std::vector<std::int64_t> IncomesWhereTheyDiffer(int year) {
    std::vector<std::int64_t> incomes;
    for (std::int64_t income = 0; income <= kEveryEuroUpTo; ++income) {
        if (IncomeTaxTariff(year, income) != EngineTariff(year, income)) incomes.push_back(income);
    }
    return incomes;
}

TEST(TariffAgainstEngine, TwoThousandTwoThreeAndFiveAgreeOnEveryEuro) {
    for (int year : {2002, 2003, 2005}) {
        const std::vector<std::int64_t> differ = IncomesWhereTheyDiffer(year);
        EXPECT_TRUE(differ.empty()) << year << ": " << differ.size() << " incomes, the first "
                                    << (differ.empty() ? 0 : differ.front());
    }
}

// The 2004 tax of the exact formula with the z factor 265.785, as the engine (and
// some published tables) have it, where the statute has 265.78: in 10^-11 euro,
// (265.785 · z + 2405) · z + 1016 with z = (income - 12739) / 10^4.
std::int64_t ZZoneTaxWithFactor265785(std::int64_t income) {
    const std::int64_t above = income - 12'739;
    constexpr std::int64_t kTenMillion = 10'000'000;
    return ((265'785 * above + 2'405 * kTenMillion) * above + 1'016 * kTenMillion * 10'000) /
           (kTenMillion * 10'000);
}

// The statute's 265.78 taxes 1,002 incomes of the z zone one euro less than the
// engine's 265.785, from 15,444 euro to the zone's last euro, 52,151: exactly those
// where the factor's extra 0.005 · z² (at most 0.08 euro) reaches the next euro.
TEST(TariffAgainstEngine, TwoThousandFourDiffersOnlyByTheStatutesZFactor) {
    const std::vector<std::int64_t> differ = IncomesWhereTheyDiffer(2004);
    ASSERT_EQ(differ.size(), 1002u);
    EXPECT_EQ(differ.front(), 15'444);
    EXPECT_EQ(differ.back(), 52'151);
    for (std::int64_t income : differ) {
        EXPECT_EQ(EngineTariff(2004, income), IncomeTaxTariff(2004, income) + 1) << income;
        EXPECT_EQ(EngineTariff(2004, income), ZZoneTaxWithFactor265785(income)) << income;
    }
}

}  // namespace
