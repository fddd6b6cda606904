#include "chart_request.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "ascii_case.h"
#include "chart_field_rules.h"
#include "chart_selection.h"
#include "engine_input_fields.h"
#include "json_string.h"

using charts::ChartInfo;
using charts::ChartInputField;
using charts::InputType;

namespace {

// The spellings other than the member's own that a line may use for an input.
struct Alias {
    std::string_view spelled;
    std::string_view folded;
};
constexpr Alias kAliases[] = {{"AF", "af"}, {"F", "f"}};

std::string ShowValue(const JsonValue& value) {
    if (value.kind == JsonKind::String) return QuotedInput(value.text);
    return Abbreviated(value.text, kQuotedValueBytes);
}

// "2006 to 2009, 2011": the years in `years` (ascending, no repeats) as ranges.
std::string YearRanges(const std::vector<int>& years) {
    std::string text;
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

std::optional<std::int32_t> IntegralInt(const JsonValue& value) {
    if (value.kind != JsonKind::Number) return std::nullopt;
    const double d = value.number;
    if (!(d >= INT_MIN && d <= INT_MAX) || std::trunc(d) != d) return std::nullopt;
    return static_cast<std::int32_t>(d);
}

}  // namespace

// Built once: every input name of every chart numbered, and per chart its field
// for each number (nullptr where the chart lacks it) and its default record.
struct ChartRequestReader::Tables {
    std::unordered_map<std::string_view, std::size_t> indexOfName;  // folded names and aliases
    std::vector<std::string_view> foldedNames;
    std::vector<std::vector<int>> yearsOfName;
    struct PreparedChart {
        std::vector<const ChartInputField*> fieldOfIndex;
        charts::ChartInput defaults;
    };
    std::vector<PreparedChart> prepared;  // in the order of charts::Charts()

    Tables() {
        const std::span<const ChartInfo> all = charts::Charts();
        for (const ChartInfo& chart : all) {
            for (const ChartInputField& field : chart.inputs) {
                auto [it, added] = indexOfName.try_emplace(field.folded, foldedNames.size());
                if (added) {
                    foldedNames.push_back(field.folded);
                    yearsOfName.emplace_back();
                }
                std::vector<int>& years = yearsOfName[it->second];
                if (years.empty() || years.back() != chart.year) years.push_back(chart.year);
            }
        }
        for (const Alias& alias : kAliases) {
            if (auto it = indexOfName.find(alias.folded); it != indexOfName.end())
                indexOfName.emplace(alias.spelled, it->second);
        }
        // Read() marks the inputs a line gives in one 64-bit word.
        if (foldedNames.size() > 64) throw std::logic_error("more than 64 chart inputs");
        prepared.reserve(all.size());
        for (const ChartInfo& chart : all) {
            PreparedChart& p = prepared.emplace_back();
            p.fieldOfIndex.assign(foldedNames.size(), nullptr);
            for (const ChartInputField& field : chart.inputs) p.fieldOfIndex[indexOfName.at(field.folded)] = &field;
            p.defaults = charts::DefaultChartInput(chart);
        }
    }

    static std::string InputList(const ChartInfo& chart) {
        std::string list;
        for (const ChartInputField& field : chart.inputs) {
            if (!list.empty()) list += ", ";
            list += field.folded;
        }
        return list;
    }

    InputError Unknown(std::string_view name, const ChartInfo& chart, const PreparedChart& prepared) const {
        if (FindInputField(name) != nullptr)
            return {std::string(name) + " is not an input of the chart " + std::string(chart.variant) +
                    "; it belongs to the tariff of 2002 to 2006 (Rules \"specified\")"};
        std::string message = "unknown field " + QuotedInput(name);
        for (const auto& [known, index] : indexOfName) {
            if (prepared.fieldOfIndex[index] != nullptr && EqualIgnoringCase(known, name) && known != name) {
                message += " (did you mean " + std::string(foldedNames[index]) + "?)";
                break;
            }
        }
        return {message + "; the inputs of the chart " + std::string(chart.variant) + " are " + InputList(chart)};
    }

    InputError NotInChart(std::size_t index, std::string_view name, const ChartInfo& chart) const {
        return {std::string(name) + " is not an input of the chart " + std::string(chart.variant) +
                "; it is an input in " + YearRanges(yearsOfName[index])};
    }
};

ChartRequestReader::ChartRequestReader() {
    static const Tables shared;
    m_tables = &shared;
}

namespace {

std::optional<InputError> SetInt(const ChartInputField& field, const JsonValue& value, int year, charts::ChartInput& input) {
    const std::optional<IntCodeRange> codes = CodeRangeOf(field.folded, year);
    const std::optional<std::int32_t> n = IntegralInt(value);
    if (!n || (codes && (*n < codes->min || *n > codes->max))) {
        std::string allowed = codes ? "an integer from " + std::to_string(codes->min) + " to " +
                                          std::to_string(codes->max) + " in " + std::to_string(year) + " (" +
                                          std::string(codes->meaning) + ")"
                                    : std::string("an integer from -2147483648 to 2147483647");
        return InputError{std::string(field.folded) + " must be " + allowed + ", got " + ShowValue(value)};
    }
    input.*std::get<std::int32_t charts::ChartInput::*>(field.member) = *n;
    return std::nullopt;
}

std::optional<InputError> SetDecimal(const ChartInputField& field, const JsonValue& value, charts::ChartInput& input) {
    const DecimalRule rule = DecimalRuleOf(field.folded);
    std::optional<BigDecimal> decimal;
    if (value.kind == JsonKind::Number) decimal = BigDecimal::Parse(value.text);
    if (!decimal || !FitsDecimalRule(*decimal, rule))
        return InputError{std::string(field.folded) + " must be " + std::string(rule.allowed) + ", got " +
                          ShowValue(value)};
    input.*std::get<BigDecimal charts::ChartInput::*>(field.member) = *decimal;
    return std::nullopt;
}

std::optional<InputError> SetFactor(const ChartInputField& field, const JsonValue& value, charts::ChartInput& input) {
    std::optional<BigDecimal> decimal;
    if (value.kind == JsonKind::Number) decimal = BigDecimal::Parse(value.text);
    if (!decimal || decimal->signum() <= 0 || decimal->compareTo(BigDecimal::ONE) > 0 ||
        SignificantDecimals(*decimal) > 3)
        return InputError{std::string(field.folded) + " must be " + std::string(kFactorAllowed) + ", got " +
                          ShowValue(value)};
    input.*std::get<double charts::ChartInput::*>(field.member) = value.number;
    return std::nullopt;
}

bool ChoosesRules(std::string_view key) {
    return key == kYearField || key == kRulesField || key == kChartField || key == kMonthField;
}

}  // namespace

std::optional<InputError> ChartRequestReader::Read(const ChartInfo& chart, std::span<const JsonField> line,
                                                   charts::ChartInput& input) const {
    const Tables& tables = *m_tables;
    const std::size_t chartIndex = static_cast<std::size_t>(&chart - charts::Charts().data());
    const Tables::PreparedChart& prepared = tables.prepared[chartIndex];
    input = prepared.defaults;
    // af and AF name the same input: a line may give it once.
    std::uint64_t given = 0;
    for (const JsonField& named : line) {
        if (ChoosesRules(named.key)) continue;
        const auto found = tables.indexOfName.find(named.key);
        if (found == tables.indexOfName.end()) return tables.Unknown(named.key, chart, prepared);
        const ChartInputField* field = prepared.fieldOfIndex[found->second];
        if (field == nullptr) return tables.NotInChart(found->second, named.key, chart);
        const std::uint64_t bit = std::uint64_t{1} << found->second;
        if ((given & bit) != 0) return InputError{std::string(field->folded) + " is given twice (as af/AF or f/F)"};
        given |= bit;
        std::optional<InputError> error;
        switch (field->type) {
        case InputType::Int: error = SetInt(*field, named.value, chart.year, input); break;
        case InputType::Decimal: error = SetDecimal(*field, named.value, input); break;
        case InputType::Double: error = SetFactor(*field, named.value, input); break;
        }
        if (error) return error;
    }
    return std::nullopt;
}
