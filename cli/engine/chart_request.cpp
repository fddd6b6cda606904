#include "chart_request.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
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

// Every chart input's name has at most eight letters, so a name packed into one
// word is its key: a line's names are found without hashing or string compares.
constexpr std::size_t kMaxNameBytes = 8;

std::uint64_t PackedName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return 0;  // 0 is no name's key
    std::uint64_t key = 0;
    std::memcpy(&key, name.data(), name.size());
    return key;
}

std::string ShowValue(const JsonValue& value) {
    if (value.kind == JsonKind::String) return QuotedInput(value.text);
    return Abbreviated(value.text, kQuotedValueBytes);
}

std::optional<std::int32_t> IntegralInt(const JsonValue& value) {
    if (value.kind != JsonKind::Number) return std::nullopt;
    const double d = value.number;
    if (!(d >= INT_MIN && d <= INT_MAX) || std::trunc(d) != d) return std::nullopt;
    return static_cast<std::int32_t>(d);
}

// A JSON number as the decimal it writes. Most are plain digits of a few cents
// or euro: those are read here, the rest by the full reader.
std::optional<BigDecimal> DecimalOf(const JsonValue& value) {
    if (value.kind != JsonKind::Number) return std::nullopt;
    const std::string_view text = value.text;
    if (text.size() <= 18 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t digits = 0;
        for (char c : text) digits = digits * 10 + (c - '0');
        return BigDecimal::FromLong(digits);
    }
    return BigDecimal::Parse(text);
}

// What one input of one chart takes, worked out once for the chart's year.
struct PreparedField {
    const ChartInputField* field = nullptr;  // nullptr: the chart has no such input
    std::optional<IntCodeRange> codes;       // int inputs with codes
    DecimalRule decimals{};                  // decimal inputs
};

std::optional<InputError> SetInt(const PreparedField& prepared, const JsonValue& value, int year,
                                 charts::ChartInput& input) {
    const ChartInputField& field = *prepared.field;
    const std::optional<IntCodeRange>& codes = prepared.codes;
    const std::optional<std::int32_t> n = IntegralInt(value);
    if (!n || (codes && (*n < codes->min || *n > codes->max))) {
        const std::string allowed = codes ? "an integer from " + std::to_string(codes->min) + " to " +
                                                std::to_string(codes->max) + " in " + std::to_string(year) + " (" +
                                                std::string(codes->meaning) + ")"
                                          : std::string("an integer from -2147483648 to 2147483647");
        return InputError{std::string(field.folded) + " must be " + allowed + ", got " + ShowValue(value)};
    }
    input.*std::get<std::int32_t charts::ChartInput::*>(field.member) = *n;
    return std::nullopt;
}

std::optional<InputError> SetDecimal(const PreparedField& prepared, const JsonValue& value,
                                     charts::ChartInput& input) {
    const ChartInputField& field = *prepared.field;
    const std::optional<BigDecimal> decimal = DecimalOf(value);
    if (!decimal || !FitsDecimalRule(*decimal, prepared.decimals))
        return InputError{std::string(field.folded) + " must be " + std::string(prepared.decimals.allowed) +
                          ", got " + ShowValue(value)};
    input.*std::get<BigDecimal charts::ChartInput::*>(field.member) = *decimal;
    return std::nullopt;
}

std::optional<InputError> SetFactor(const PreparedField& prepared, const JsonValue& value,
                                    charts::ChartInput& input) {
    const ChartInputField& field = *prepared.field;
    const std::optional<BigDecimal> decimal = DecimalOf(value);
    if (!decimal || decimal->signum() <= 0 || decimal->compareTo(BigDecimal::ONE) > 0 ||
        SignificantDecimals(*decimal) > 3)
        return InputError{std::string(field.folded) + " must be " + std::string(kFactorAllowed) + ", got " +
                          ShowValue(value)};
    input.*std::get<double charts::ChartInput::*>(field.member) = value.number;
    return std::nullopt;
}

}  // namespace

// Built once: every input name of every chart numbered, and per chart what each
// number takes there, and the chart's default record.
struct ChartRequestReader::Tables {
    std::vector<std::pair<std::uint64_t, std::size_t>> indexOfKey;  // sorted; folded names and aliases
    std::vector<std::string_view> foldedNames;
    std::vector<std::vector<int>> yearsOfName;
    struct PreparedChart {
        std::vector<PreparedField> fieldOfIndex;
        charts::ChartInput defaults;
    };
    std::vector<PreparedChart> prepared;  // in the order of charts::Charts()

    Tables() {
        const std::span<const ChartInfo> all = charts::Charts();
        for (const ChartInfo& chart : all) {
            for (const ChartInputField& field : chart.inputs) {
                const std::size_t index = IndexOfFolded(field.folded);
                if (index == foldedNames.size()) {
                    if (PackedName(field.folded) == 0) throw std::logic_error("a chart input name longer than 8");
                    foldedNames.push_back(field.folded);
                    yearsOfName.emplace_back();
                }
                std::vector<int>& years = yearsOfName[index];
                if (years.empty() || years.back() != chart.year) years.push_back(chart.year);
            }
        }
        // Read() marks the inputs a line gives in one 64-bit word.
        if (foldedNames.size() > 64) throw std::logic_error("more than 64 chart inputs");
        for (std::size_t i = 0; i < foldedNames.size(); ++i) indexOfKey.emplace_back(PackedName(foldedNames[i]), i);
        for (const Alias& alias : kAliases) {
            const std::size_t index = IndexOfFolded(alias.folded);
            if (index < foldedNames.size()) indexOfKey.emplace_back(PackedName(alias.spelled), index);
        }
        std::sort(indexOfKey.begin(), indexOfKey.end());

        prepared.reserve(all.size());
        for (const ChartInfo& chart : all) {
            PreparedChart& p = prepared.emplace_back();
            p.fieldOfIndex.assign(foldedNames.size(), PreparedField{});
            for (const ChartInputField& field : chart.inputs) {
                PreparedField& slot = p.fieldOfIndex[IndexOfFolded(field.folded)];
                slot.field = &field;
                slot.codes = CodeRangeOf(field.folded, chart.year);
                slot.decimals = DecimalRuleOf(field.folded);
            }
            p.defaults = charts::DefaultChartInput(chart);
        }
    }

    std::size_t IndexOfFolded(std::string_view folded) const {
        return static_cast<std::size_t>(std::find(foldedNames.begin(), foldedNames.end(), folded) -
                                        foldedNames.begin());
    }

    // The number of a name a line gives, or foldedNames.size() for a name no chart has.
    std::size_t IndexOfName(std::string_view name) const {
        const std::uint64_t key = PackedName(name);
        const auto found = std::lower_bound(indexOfKey.begin(), indexOfKey.end(), std::make_pair(key, std::size_t{0}));
        return found != indexOfKey.end() && found->first == key && key != 0 ? found->second : foldedNames.size();
    }

    static std::string InputList(const ChartInfo& chart) {
        std::string list;
        for (const ChartInputField& field : chart.inputs) {
            if (!list.empty()) list += ", ";
            list += field.folded;
        }
        return list;
    }

    InputError Unknown(std::string_view name, const ChartInfo& chart) const {
        if (FindInputField(name) != nullptr)
            return {std::string(name) + " is not an input of the chart " + std::string(chart.variant) +
                    "; it belongs to the tariff of 2002 to 2006 (Rules \"specified\")"};
        std::string message = "unknown field " + QuotedInput(name);
        for (const ChartInputField& field : chart.inputs) {
            if (EqualIgnoringCase(field.folded, name)) {
                message += " (did you mean " + std::string(field.folded) + "?)";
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

namespace {
const ChartRequestReader::Tables& SharedTables() {
    static const ChartRequestReader::Tables shared;
    return shared;
}
}  // namespace

ChartRequestReader::ChartRequestReader() : m_tables(&SharedTables()) {}

bool IsChartInputName(std::string_view name) {
    const auto& tables = SharedTables();
    return tables.IndexOfName(name) < tables.foldedNames.size();
}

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
        const std::size_t index = tables.IndexOfName(named.key);
        if (index == tables.foldedNames.size()) return tables.Unknown(named.key, chart);
        const PreparedField& field = prepared.fieldOfIndex[index];
        if (field.field == nullptr) return tables.NotInChart(index, named.key, chart);
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((given & bit) != 0)
            return InputError{std::string(field.field->folded) + " is given twice (as af/AF or f/F)"};
        given |= bit;
        std::optional<InputError> error;
        switch (field.field->type) {
        case InputType::Int: error = SetInt(field, named.value, chart.year, input); break;
        case InputType::Decimal: error = SetDecimal(field, named.value, input); break;
        case InputType::Double: error = SetFactor(field, named.value, input); break;
        }
        if (error) return error;
    }
    return std::nullopt;
}
