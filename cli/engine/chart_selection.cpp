/*
 * Sends one parsed input line to the 2002 to 2006 tariff, to one flow chart, or to an InputError
 * whose text says what is valid. RouteLine finds Year, Rules, Chart and Month in one pass, checks
 * the year, settles whether the official chart applies, and rejects Chart and Month on tariff
 * lines. Chart lines go on to ChooseChart, which checks a named variant against the year and
 * against the variant in force in the given month. Those month lookups come from a static table
 * filled from charts::ChartForMonth on first use. VariantsOfYear and YearRanges build the lists
 * quoted in messages and the help.
 */
#include "chart_selection.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>

#include "json_string.h"

namespace {

// The values of the fields that choose the rules, found in one pass; nullptr where left out.
struct RuleFields {
    const JsonValue* year = nullptr;
    const JsonValue* rules = nullptr;
    const JsonValue* chart = nullptr;
    const JsonValue* month = nullptr;
};

// A key given more than once keeps its last value, since each match overwrites the pointer; the
// pointers point into `line` and are valid only while it is.
RuleFields FindRuleFields(std::span<const JsonField> line) {
    RuleFields found;
    for (const JsonField& field : line) {
        if (field.key == kYearField)
            found.year = &field.value;
        else if (field.key == kRulesField)
            found.rules = &field.value;
        else if (field.key == kChartField)
            found.chart = &field.value;
        else if (field.key == kMonthField)
            found.month = &field.value;
    }
    return found;
}

// The charts of `year`, a run of the list, which is ordered by year.
std::span<const charts::ChartInfo> ChartsOfYear(int year) {
    const std::span<const charts::ChartInfo> all = charts::Charts();
    const auto byYear = [](const charts::ChartInfo& chart, int y) { return chart.year < y; };
    // lower_bound relies on the chart list being sorted by year and finds the first chart of
    // `year` or later; the loop then takes the run of equal years, which is empty for a year
    // without charts.
    const auto first = std::lower_bound(all.begin(), all.end(), year, byYear);
    auto last = first;
    while (last != all.end() && last->year == year) ++last;
    return {first, last};
}

// The variant of that name among the charts of `year`.
const charts::ChartInfo* FindVariant(int year, std::string_view name) {
    for (const charts::ChartInfo& chart : ChartsOfYear(year)) {
        if (chart.variant == name) return &chart;
    }
    // Falls back to a lookup across all years so the caller can name the year a wrong variant
    // belongs to; the caller must therefore still compare the result's year.
    return charts::FindChart(name);  // another year's, for the message
}

InputError Wrong(std::string_view field, std::string_view allowed, const JsonValue& value) {
    return {std::string(field) + " must be " + std::string(allowed) + ", got " + ShowValue(value)};
}

constexpr std::string_view kYearAllowed = "an integer from 2002 to 2026";
constexpr std::string_view kRulesAllowed =
    "\"specified\" (the tariff of 2002 to 2006) or \"official\" (the ministry's chart, 2006 to 2026)";

bool HasChart(int year) { return year >= kLastTariffYear; }

// The variant in force in `month` (1 to 12) of `year` (2006 to 2026), as
// charts::ChartForMonth finds it, looked up in a table made once: nearly every
// line asks for it.
const charts::ChartInfo* VariantInForce(int year, int month) {
    using Months = std::array<const charts::ChartInfo*, 12>;
    // Indexed by year - 2006 and month - 1, 21 rows of 12; callers keep year within 2006 to 2026
    // and month within 1 to 12, which RouteLine and ChooseChart check before they get here.
    static const std::array<Months, kLastYear - kLastTariffYear + 1> table = [] {
        std::array<Months, kLastYear - kLastTariffYear + 1> made{};
        for (int y = kLastTariffYear; y <= kLastYear; ++y)
            for (int m = 1; m <= 12; ++m) made[y - kLastTariffYear][m - 1] = charts::ChartForMonth(y, m);
        return made;
    }();
    return table[year - kLastTariffYear][month - 1];
}

// The chart of `year` that serves December, the year's last variant.
const charts::ChartInfo* LastVariant(int year) { return VariantInForce(year, 12); }

LineRoute ChooseChart(int year, const JsonValue* chartName, const JsonValue* month) {
    const charts::ChartInfo* named = nullptr;
    if (chartName != nullptr) {
        if (chartName->kind != JsonKind::String)
            return Wrong(kChartField, "a chart of " + std::to_string(year) + ": " + VariantsOfYear(year),
                         *chartName);
        named = FindVariant(year, chartName->text);
        // For example, a variant of 2024 asked for under Year 2025 lists the charts of 2025 and
        // adds that the name is a chart of 2024.
        if (named == nullptr || named->year != year) {
            std::string message = "Chart " + QuotedInput(chartName->text) + " is not a chart of " +
                                  std::to_string(year) + "; the charts of " + std::to_string(year) + " are " +
                                  VariantsOfYear(year);
            if (named != nullptr)
                message += " (" + std::string(named->variant) + " is a chart of " +
                           std::to_string(named->year) + ")";
            return InputError{message};
        }
    }
    if (month != nullptr) {
        const std::optional<int> m = IntegralInt(*month);
        if (!m || *m < 1 || *m > 12) return Wrong(kMonthField, "an integer from 1 to 12", *month);
        const charts::ChartInfo* inForce = VariantInForce(year, *m);
        // With both Chart and Month given, they must agree; the month's variant is the one used.
        if (named != nullptr && named != inForce)
            return InputError{"Chart " + QuotedInput(chartName->text) + " does not serve month " +
                              std::to_string(*m) + " of " + std::to_string(year) +
                              "; that month's chart is " + std::string(inForce->variant)};
        return ChartRoute{inForce};
    }
    // With neither field, December's variant answers.
    return ChartRoute{named != nullptr ? named : LastVariant(year)};
}

}  // namespace

std::string VariantsOfYear(int year) {
    std::string list;
    // Walks the whole list in its own order rather than the year's run; a year without charts
    // gives an empty string.
    for (const charts::ChartInfo& chart : charts::Charts()) {
        if (chart.year != year) continue;
        if (!list.empty()) list += ", ";
        list += chart.variant;
    }
    return list;
}

LineRoute RouteLine(std::span<const JsonField> line) {
    const RuleFields fields = FindRuleFields(line);
    const JsonValue* yearValue = fields.year;
    if (yearValue == nullptr) return InputError{"Year is missing; it must be " + std::string(kYearAllowed)};
    const std::optional<int> year = IntegralInt(*yearValue);
    // IntegralInt yields nothing for a value that is not an integer, so fractions and strings get
    // the same message as years out of range.
    if (!year || *year < kFirstYear || *year > kLastYear) return Wrong(kYearField, kYearAllowed, *yearValue);

    // Only years after 2006 default to the chart, so a 2006 line without Rules stays on the
    // tariff.
    bool official = *year > kLastTariffYear;
    if (const JsonValue* rules = fields.rules) {
        if (rules->kind != JsonKind::String || (rules->text != "specified" && rules->text != "official"))
            return Wrong(kRulesField, kRulesAllowed, *rules);
        official = rules->text == "official";
        if (official && !HasChart(*year))
            return InputError{
                "Rules \"official\" is not available for " + std::to_string(*year) +
                ": the ministry's charts begin in 2006; for 2002 to 2005 Rules must be \"specified\""};
        if (!official && *year > kLastTariffYear)
            return InputError{
                "Rules \"specified\" is not available for " + std::to_string(*year) +
                ": the tariff of 2002 to 2006 ends in 2006; from 2007 Rules must be \"official\""};
    }

    const JsonValue* chartName = fields.chart;
    const JsonValue* month = fields.month;
    if (!official) {
        if (chartName != nullptr || month != nullptr) {
            // When both fields are given, the message names Chart.
            const std::string field(chartName != nullptr ? kChartField : kMonthField);
            if (*year < kLastTariffYear)
                return InputError{field + " chooses one of the ministry's charts, which begin in 2006; " +
                                  std::to_string(*year) + " has only the tariff"};
            return InputError{
                field + " chooses one of the ministry's charts; for 2006 give it with Rules \"official\""};
        }
        // Year 2003 has no tariff year of its own and maps to 2002, so Year 2003 gives
        // TariffRoute{2002}.
        return TariffRoute{*year == 2003 ? 2002 : *year};
    }
    return ChooseChart(*year, chartName, month);
}

std::string YearRanges(std::span<const int> years) {
    std::string text;
    // For {2006, 2007, 2008, 2009, 2011, 2012}: j runs from 0 to 3, giving "2006 to 2009"; then i
    // = 4, j = 5, and two years in a row are joined by a comma: "2011, 2012". A lone year stays as
    // it is.
    for (std::size_t i = 0; i < years.size();) {
        std::size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(years[i]);
        if (j > i) text += (j == i + 1 ? ", " : " to ") + std::to_string(years[j]);
        i = j + 1;
    }
    return text;
}
