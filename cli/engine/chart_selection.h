#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "charts.h"
#include "engine_request.h"
#include "json_line.h"

// Which rules answer a line: the hand-written tariff of 2002 to 2006 or one of
// the ministry's flow charts. Year picks the year (2002 to 2026); for 2006 the
// field Rules chooses "specified" (the tariff, the default so that every line
// written for 2002 to 2006 keeps its answer) or "official" (the chart). Within
// a chart year, Chart names a variant and Month (the month in which the pay
// period ends) picks the variant in force then; with neither, the year's last
// variant, the one that serves December.

// The line goes to the 2002 to 2006 tariff; `year` is the tariff year (2003 uses 2002).
struct TariffRoute {
    int year;
};

// The line goes to this chart.
struct ChartRoute {
    const charts::ChartInfo* chart;
};

using LineRoute = std::variant<TariffRoute, ChartRoute, InputError>;

// The fields that choose the rules and are not inputs of either engine.
inline constexpr std::string_view kYearField = "Year";
inline constexpr std::string_view kRulesField = "Rules";
inline constexpr std::string_view kChartField = "Chart";
inline constexpr std::string_view kMonthField = "Month";

inline constexpr int kFirstYear = 2002;
inline constexpr int kLastTariffYear = 2006;
inline constexpr int kLastYear = 2026;

LineRoute RouteLine(std::span<const JsonField> line);

// Whether a line's key chooses the rules (Year, Rules, Chart, Month) rather than
// being an input of the tariff or the chart.
inline bool ChoosesRules(std::string_view key) {
    return key == kYearField || key == kRulesField || key == kChartField || key == kMonthField;
}

// "2006 to 2009, 2011, 2012": ascending years without repeats, runs of three or
// more joined, for messages and the help.
std::string YearRanges(std::span<const int> years);

// "2024, 2024-Dezember": the variants of a year, for messages and the help.
std::string VariantsOfYear(int year);
