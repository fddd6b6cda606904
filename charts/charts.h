#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "big_decimal.h"
#include "chart_records.h"  // ChartInput and ChartOutput, generated from every chart

// The ministry's wage-tax flow charts, one per variant from 2006 on, each turned
// into C++ when the project is built (charts/generate_charts.py; the list of
// variants is charts/charts.tsv). A run evaluates one chart exactly as its Java
// reading does: BigDecimal arithmetic with the chart's scales and rounding
// modes, int and long arithmetic that wraps, doubles where the chart has them.
namespace charts {

enum class InputType { Decimal, Int, Double };

using InputMember =
    std::variant<BigDecimal ChartInput::*, std::int32_t ChartInput::*, double ChartInput::*>;
using InputValue = std::variant<BigDecimal, std::int32_t, double>;

// One input of a chart.
struct ChartInputField {
    std::string_view name;    // as the chart spells it ("AF" in 2010 and 2013, "af" elsewhere)
    std::string_view folded;  // the member of ChartInput ("af")
    InputType type;
    bool hasDefault;          // the chart gives a default; otherwise it is 0 (a BigDecimal's null included)
    InputValue defaultValue;  // of the alternative that `type` names
    InputMember member;       // of the alternative that `type` names
};

enum class OutputGroup { Standard, Dba };

// One output of a chart.
struct ChartOutputField {
    std::string_view name;
    OutputGroup group;
    BigDecimal ChartOutput::*member;
};

// One chart variant: what it serves, what it reads and writes, and its run.
struct ChartInfo {
    std::string_view variant;  // "2006", "2015-bis-Nov", "2024-Dezember"
    int year;
    int firstMonth;  // the months of `year` in which a pay period ends that the chart serves
    int lastMonth;
    std::span<const ChartInputField> inputs;
    std::span<const ChartOutputField> outputs;
    // Evaluates the chart from its start method on fresh internal variables and
    // writes the chart's own outputs (the other members of `out` stay as they
    // are). Throws DecimalError where the Java reading would throw (an exact
    // division that does not terminate, a value that does not fit).
    void (*run)(const ChartInput& in, ChartOutput& out);
};

// Every variant, by year and then by the months served.
std::span<const ChartInfo> Charts();

// The variant of that name, or nullptr.
const ChartInfo* FindChart(std::string_view variant);

// The variant in force for a pay period ending in that month, or nullptr when
// no chart serves it.
const ChartInfo* ChartForMonth(int year, int month);

// Every input 0 except the chart's own defaults (af 1, f 1.0, ...).
ChartInput DefaultChartInput(const ChartInfo& chart);

}  // namespace charts
