#include "chart_help.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "chart_field_meanings.h"
#include "chart_field_rules.h"
#include "chart_selection.h"
#include "charts.h"

namespace {

constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

std::string MonthsServed(const charts::ChartInfo& chart) {
    if (chart.firstMonth == 1 && chart.lastMonth == 12) return "the whole year";
    std::string text(kMonthNames[chart.firstMonth - 1]);
    if (chart.lastMonth != chart.firstMonth) text += " to " + std::string(kMonthNames[chart.lastMonth - 1]);
    return text;
}

std::string TypeName(charts::InputType type) {
    switch (type) {
    case charts::InputType::Int: return "integer";
    case charts::InputType::Decimal: return "decimal";
    case charts::InputType::Double: return "factor";
    }
    return "";
}

std::string Padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

std::string VariantList() {
    std::string text;
    int year = 0;
    for (const charts::ChartInfo& chart : charts::Charts()) {
        if (chart.year != year) {
            if (year != 0) text += "\n";
            year = chart.year;
            text += "  " + std::to_string(year) + ": ";
        } else {
            text += "; ";
        }
        text += std::string(chart.variant) + " (" + MonthsServed(chart) + ")";
    }
    return text + "\n";
}

std::string InputList() {
    struct Entry {
        charts::InputType type;
        std::set<int> years;
    };
    std::map<std::string_view, Entry> inputs;  // by name, as the help lists them
    for (const charts::ChartInfo& chart : charts::Charts()) {
        for (const charts::ChartInputField& field : chart.inputs) {
            Entry& entry = inputs[field.folded];
            entry.type = field.type;
            entry.years.insert(chart.year);
        }
    }
    std::string text;
    for (const auto& [name, entry] : inputs) {
        text += "  " + Padded(std::string(name), 10) + Padded(TypeName(entry.type), 9) +
                Padded(YearRanges(std::vector<int>(entry.years.begin(), entry.years.end())), 14) +
                std::string(ChartFieldMeaning(name)) + "\n";
    }
    return text;
}

std::string CodeList() {
    std::string text;
    for (const CodeRule& rule : CodeRules()) {
        std::string years = std::to_string(rule.firstYear);
        if (rule.lastYear == 9999)
            years += " on";
        else if (rule.lastYear != rule.firstYear)
            years += " to " + std::to_string(rule.lastYear);
        text += "  " + Padded(std::string(rule.field), 8) + Padded(years, 14) +
                std::to_string(rule.codes.min) + " to " + std::to_string(rule.codes.max) + ": " +
                std::string(rule.codes.meaning) + "\n";
    }
    return text;
}

}  // namespace

std::string ChartHelpText() {
    std::string text;
    text +=
        "The ministry's flow charts: Year 2007 to 2026, and 2006 with \"Rules\": \"official\",\n"
        "are computed exactly as the federal finance ministry's published flow chart of the\n"
        "year (Rules \"specified\", the default for 2002 to 2006, is the tariff above).\n"
        "Chart names a variant of the year; Month (1 to 12, the month in which the pay\n"
        "period ends) picks the variant in force then; with neither, the variant that\n"
        "serves December. The variants:\n";
    text += VariantList();
    text +=
        "\nChart inputs, with the years whose charts have them. Every input a line leaves\n"
        "out is 0 or the chart's own default (af 1, f 1.0). An integer is a JSON number\n"
        "without fraction; codes (STKL, LZZ, KRV, PKV, ...) must be inside the year's range.\n"
        "A decimal is read exactly as written; amounts are whole cents from 0 to\n"
        "999999999999, ZKF has one decimal, KVZ two. A name the year's chart does not have\n"
        "is refused.\n";
    text += InputList();
    text += "\nThe codes by year:\n";
    text += CodeList();
    text +=
        "\nChart output: every output of the chart (from 2016 with the DBA group) in the\n"
        "chart's order, by the chart's names, each the chart's exact decimal value.\n";
    return text;
}
