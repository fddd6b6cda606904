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

using InputMember = std::variant<BigDecimal ChartInput::*, std::int32_t ChartInput::*, double ChartInput::*>;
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

// The chart's own working values of the regular computation of one run (the pay
// period's wage, not the other payments or pay for several years), for a report
// of the computation's steps. Euro, as the chart holds them. The part of a chart
// that taxes other payments computes with the same variables again, so they are
// kept at two moments:
// - when the chart fixes the annual wage tax from which the pay period's tax
//   follows (its assignment of LSTJAHR): the annual wage ZRE4, the allowances of
//   the tables ZTABFB, the provision lump sum VSP, the taxable income ZVE, X (ZVE
//   per splitting share), the tariff's tax ST and LSTJAHR. A chart that computes
//   twice within a run (December 2015 and 2024: the old parameters, then the new
//   ones, which decide an annual pay period) fixes it twice; the second is kept.
//   With child allowances the chart computes ZTABFB, ZVE and ST once more for the
//   surcharge base: those values are not these.
// - at the end of the regular computation, just before other payments: the base
//   of the surcharge and the church tax JBMG (with child allowances) and the
//   annual surcharge SOLZJ. SOLZJ is set by the chart only when JBMG exceeds the
//   surcharge's exemption limit; otherwise it keeps its value from before (0 in
//   a chart that computes once).
// A value the chart does not have stays 0.
struct ChartWorkingValues {
    BigDecimal ZRE4{};
    BigDecimal ZTABFB{};
    BigDecimal VSP{};
    BigDecimal ZVE{};
    BigDecimal X{};
    BigDecimal ST{};
    BigDecimal LSTJAHR{};
    BigDecimal JBMG{};
    BigDecimal SOLZJ{};
};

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
    // The same run, and the chart's working values of the regular computation
    // into `values` (every member first set to 0).
    void (*runWithWorkingValues)(const ChartInput& in, ChartOutput& out, ChartWorkingValues& values);
    // The chart's income-tax tariff on its own (its method UPTAB..): the tax ST,
    // whole euro, of the taxable income X of one share (whole euro) times the
    // number of shares KZTAB (1, or 2 for splitting), with the parameters a run of
    // the chart leaves. A December chart that computes twice gives its second,
    // amended tariff.
    BigDecimal (*tariff)(const BigDecimal& shareOfIncome, std::int32_t shares);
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
