// The list of chart variants: which variant serves which pay period, lookup by
// name, and the inputs a chart starts from.

#include <gtest/gtest.h>

#include <string_view>

#include "charts.h"

namespace {

TEST(ChartRegistry, EveryMonthFrom2006To2026HasExactlyOneChart) {
    for (int year = 2006; year <= 2026; ++year) {
        for (int month = 1; month <= 12; ++month) {
            int serving = 0;
            for (const charts::ChartInfo& chart : charts::Charts()) {
                serving += chart.year == year && chart.firstMonth <= month && month <= chart.lastMonth;
            }
            EXPECT_EQ(serving, 1) << year << "-" << month;
        }
    }
}

TEST(ChartRegistry, ChartForMonthPicksTheVariantInForce) {
    struct Case {
        int year;
        int month;
        std::string_view variant;
    };
    const Case cases[] = {
        {2006, 7, "2006"},           {2011, 11, "2011-bis-Nov"}, {2011, 12, "2011-Dez"},
        {2015, 1, "2015-bis-Nov"},   {2015, 12, "2015-Dez"},     {2022, 5, "2022"},
        {2022, 6, "2022-Mai"},       {2023, 3, "2023"},          {2023, 4, "2023-Januar"},
        {2023, 6, "2023-Januar"},    {2023, 7, "2023-ab-Juli"},  {2024, 11, "2024"},
        {2024, 12, "2024-Dezember"}, {2026, 12, "2026"},
    };
    for (const Case& c : cases) {
        const charts::ChartInfo* chart = charts::ChartForMonth(c.year, c.month);
        ASSERT_NE(chart, nullptr) << c.year << "-" << c.month;
        EXPECT_EQ(chart->variant, c.variant) << c.year << "-" << c.month;
    }
    EXPECT_EQ(charts::ChartForMonth(2005, 12), nullptr);
    EXPECT_EQ(charts::ChartForMonth(2027, 1), nullptr);
    EXPECT_EQ(charts::ChartForMonth(2024, 13), nullptr);
}

TEST(ChartRegistry, FindChartByVariantName) {
    ASSERT_NE(charts::FindChart("2015-bis-Nov"), nullptr);
    EXPECT_EQ(charts::FindChart("2015-bis-Nov")->year, 2015);
    EXPECT_EQ(charts::FindChart("2015"), nullptr);
    EXPECT_EQ(charts::FindChart("2024-dezember"), nullptr);
}

// The factor inputs are spelt AF/F in 2010 and 2013 and af/f elsewhere; both
// land in the same members, with the chart's defaults (af 1, f 1.0 from 2011;
// 2010 has none: its AF 0 makes the chart set F to 1 itself). A BigDecimal input
// without a default starts at 0; 2026 gives LZZ and STKL the default 1 and
// VJAHR, through its misspelt attribute "defaul", 0.
TEST(ChartRegistry, DefaultInputsFollowTheChart) {
    struct Case {
        std::string_view variant;
        std::string_view factorName;
        int af;
        double f;
    };
    for (const Case& c :
         {Case{"2010", "AF", 0, 0.0}, Case{"2013", "AF", 1, 1.0}, Case{"2022", "af", 1, 1.0}}) {
        const charts::ChartInfo* chart = charts::FindChart(c.variant);
        ASSERT_NE(chart, nullptr);
        const charts::ChartInput input = charts::DefaultChartInput(*chart);
        EXPECT_EQ(input.af, c.af) << c.variant;
        EXPECT_EQ(input.f, c.f) << c.variant;
        EXPECT_EQ(input.RE4.compareTo(BigDecimal::ZERO), 0) << c.variant;
        std::string_view spelling;
        for (const charts::ChartInputField& field : chart->inputs) {
            if (field.folded == "af") spelling = field.name;
        }
        EXPECT_EQ(spelling, c.factorName) << c.variant;
    }

    const charts::ChartInput input2026 = charts::DefaultChartInput(*charts::FindChart("2026"));
    EXPECT_EQ(input2026.LZZ, 1);
    EXPECT_EQ(input2026.STKL, 1);
    EXPECT_EQ(input2026.VJAHR, 0);
    EXPECT_EQ(input2026.af, 1);
}

TEST(ChartRegistry, OutputGroupsFollowTheChart) {
    int dba2006 = 0;
    for (const auto& field : charts::FindChart("2006")->outputs)
        dba2006 += field.group == charts::OutputGroup::Dba;
    EXPECT_EQ(dba2006, 0);
    int dba2016 = 0;
    for (const auto& field : charts::FindChart("2016")->outputs)
        dba2016 += field.group == charts::OutputGroup::Dba;
    EXPECT_EQ(dba2016, 6);
}

}  // namespace
