#include "chart_request.h"

#include <algorithm>
#include <bit>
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
// word is its key: a line's names are found by a multiplicative hash of the
// key and a probe or two, without string compares.
constexpr std::size_t kMaxNameBytes = 8;

static_assert(std::endian::native == std::endian::little, "PackedName gathers bytes little-endian");

// The name's bytes in the word's low bytes, the rest zero. Every line packs
// each of its names, so the bytes are gathered with a few loads that may
// overlap (their bytes agree) rather than a copy of variable length.
inline std::uint64_t PackedName(std::string_view name) {
    const std::size_t size = name.size();
    if (size == 0 || size > kMaxNameBytes) return 0;  // 0 is no name's key
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    if (size >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + size - 4, 4);
        return std::uint64_t{head} | std::uint64_t{tail} << (8 * (size - 4));
    }
    return std::uint64_t{bytes[0]} | std::uint64_t{bytes[size / 2]} << (8 * (size / 2)) |
           std::uint64_t{bytes[size - 1]} << (8 * (size - 1));
}

// A JSON number as the decimal it writes, as the full reader reads it.
std::optional<BigDecimal> DecimalOf(const JsonValue& value) {
    if (value.kind != JsonKind::Number) return std::nullopt;
    return BigDecimal::Parse(value.text);
}

// The quick path for decimals takes at most this many decimals.
constexpr int kMaxQuickDecimals = 3;

// What one input of one chart takes, worked out once for the chart's year.
struct PreparedField {
    const ChartInputField* field = nullptr;  // nullptr: the chart has no such input
    std::optional<IntCodeRange> codes;       // int inputs with codes
    DecimalRule decimals{};                  // decimal inputs
    // The same limits in the form the quick paths use.
    std::int32_t intMin = INT32_MIN, intMax = INT32_MAX;  // the codes, or every int
    // Per scale up to decimals.decimals, the largest unscaled value within decimals.max.
    std::int64_t maxUnscaled[kMaxQuickDecimals + 1] = {};
};

std::optional<InputError> SetInt(const PreparedField& prepared, const JsonValue& value, int year,
                                 charts::ChartInput& input) {
    const ChartInputField& field = *prepared.field;
    const std::optional<IntCodeRange>& codes = prepared.codes;
    const std::optional<std::int32_t> n = IntegralInt(value);
    if (!n || (codes && (*n < codes->min || *n > codes->max))) {
        const std::string allowed = codes ? "an integer from " + std::to_string(codes->min) + " to " +
                                                std::to_string(codes->max) + " in " + std::to_string(year) +
                                                " (" + std::string(codes->meaning) + ")"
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

// The value through the full checks above: they set what they accept and say
// what is wrong with the rest.
std::optional<InputError> SetAny(const PreparedField& prepared, const JsonValue& value, int year,
                                 charts::ChartInput& input) {
    switch (prepared.field->type) {
    case InputType::Int: return SetInt(prepared, value, year, input);
    case InputType::Decimal: return SetDecimal(prepared, value, input);
    case InputType::Double: return SetFactor(prepared, value, input);
    }
    return std::nullopt;
}

// The quick paths below take what nearly every line writes: an integer code, and
// an amount or rate in plain digits with at most the decimals the input holds.
// They set exactly what the full checks would set; whatever they do not take
// (an error, an exponent, trailing zeros beyond the input's decimals, a factor)
// goes to SetAny, which decides.

bool TrySetInt(const PreparedField& prepared, const JsonValue& value, charts::ChartInput& input) {
    const double d = value.number;
    // Within the codes (a range inside int32), the conversion is exact when d is integral.
    if (value.kind != JsonKind::Number || !(d >= prepared.intMin && d <= prepared.intMax)) return false;
    // Only plain digits: a fraction or an exponent ("0.9999999999999999999", whose
    // nearest double is 1) is for SetInt to read from its text.
    if (value.text.find_first_of(".eE") != std::string_view::npos) return false;
    const auto n = static_cast<std::int32_t>(d);
    if (n != d) return false;
    input.*std::get<std::int32_t charts::ChartInput::*>(prepared.field->member) = n;
    return true;
}

// The digits from `at` on, appended to `unscaled`; returns where they end.
const char* AppendDigits(const char* at, const char* end, std::int64_t& unscaled) {
    for (; at != end; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit > 9) break;
        unscaled = unscaled * 10 + digit;
    }
    return at;
}

// "2500", "2.9": digits with at most one point, as BigDecimal::Parse reads them
// (all digits unscaled, the scale the number of digits after the point).
bool TrySetDecimal(const PreparedField& prepared, const JsonValue& value, charts::ChartInput& input) {
    const std::string_view text = value.text;
    if (value.kind != JsonKind::Number || text.size() > 18) return false;  // 18 digits fit 64 bits
    const char* const end = text.data() + text.size();
    std::int64_t unscaled = 0;
    const char* at = AppendDigits(text.data(), end, unscaled);
    if (at == text.data()) return false;  // a sign, or no digits
    int scale = 0;
    if (at != end && *at == '.') {
        const char* const fraction = at + 1;
        at = AppendDigits(fraction, end, unscaled);
        scale = static_cast<int>(at - fraction);
    }
    if (at != end) return false;  // an exponent
    // At most the input's decimals, and at most its largest value.
    if (scale > prepared.decimals.decimals || unscaled > prepared.maxUnscaled[scale]) return false;
    input.*std::get<BigDecimal charts::ChartInput::*>(prepared.field->member) = BigDecimal(unscaled, scale);
    return true;
}

bool TrySet(const PreparedField& prepared, const JsonValue& value, charts::ChartInput& input) {
    switch (prepared.field->type) {
    case InputType::Int: return TrySetInt(prepared, value, input);
    case InputType::Decimal: return TrySetDecimal(prepared, value, input);
    case InputType::Double: return false;  // the factor is rare: SetFactor reads it
    }
    return false;
}

// The limits of `prepared` as the quick paths check them. A decimal rule they
// cannot express (more than kMaxQuickDecimals decimals, a largest value beyond
// 10^18) leaves every value to SetDecimal: maxUnscaled stays -1.
void PrepareQuickLimits(PreparedField& prepared) {
    if (prepared.codes) {
        prepared.intMin = prepared.codes->min;
        prepared.intMax = prepared.codes->max;
    }
    std::fill(std::begin(prepared.maxUnscaled), std::end(prepared.maxUnscaled), -1);
    const DecimalRule& rule = prepared.decimals;
    if (rule.decimals < 0 || rule.decimals > kMaxQuickDecimals || rule.max.signum() < 0) return;
    // The largest value within rule.max, in units of the rule's last decimal.
    const BigDecimal units = rule.max.setScale(rule.decimals, RoundingMode::Down);
    if (units.unscaled() > big_decimal_detail::kPowersOfTen[18]) return;
    const auto maxUnits = static_cast<std::int64_t>(units.unscaled());
    for (int scale = 0; scale <= rule.decimals; ++scale)
        prepared.maxUnscaled[scale] = maxUnits / big_decimal_detail::kPowersOfTen[rule.decimals - scale];
}

}  // namespace

// Built once: every input name of every chart numbered, and per chart what each
// number takes there, and the chart's default record.
struct ChartRequestReader::Tables {
    // The number of every folded name and alias, and kRulesIndex for the fields
    // that choose the rules, by packed name: open addressing, found in a probe or two.
    static constexpr std::size_t kSlots = 256;
    struct Slot {
        std::uint64_t key = 0;  // 0: empty
        std::size_t index = 0;
    };
    Slot slots[kSlots];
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
                    if (PackedName(field.folded) == 0)
                        throw std::logic_error("a chart input name longer than 8");
                    foldedNames.push_back(field.folded);
                    yearsOfName.emplace_back();
                }
                std::vector<int>& years = yearsOfName[index];
                if (years.empty() || years.back() != chart.year) years.push_back(chart.year);
            }
        }
        // Read() marks the inputs a line gives in one 64-bit word.
        if (foldedNames.size() > 64) throw std::logic_error("more than 64 chart inputs");
        for (std::size_t i = 0; i < foldedNames.size(); ++i) AddName(PackedName(foldedNames[i]), i);
        for (const Alias& alias : kAliases) {
            const std::size_t index = IndexOfFolded(alias.folded);
            if (index < foldedNames.size()) AddName(PackedName(alias.spelled), index);
        }
        for (const std::string_view rules : {kYearField, kRulesField, kChartField, kMonthField})
            AddName(PackedName(rules), kRulesIndex);

        prepared.reserve(all.size());
        for (const ChartInfo& chart : all) {
            PreparedChart& p = prepared.emplace_back();
            p.fieldOfIndex.assign(foldedNames.size(), PreparedField{});
            for (const ChartInputField& field : chart.inputs) {
                PreparedField& slot = p.fieldOfIndex[IndexOfFolded(field.folded)];
                slot.field = &field;
                slot.codes = CodeRangeOf(field.folded, chart.year);
                slot.decimals = DecimalRuleOf(field.folded);
                PrepareQuickLimits(slot);
            }
            p.defaults = charts::DefaultChartInput(chart);
        }
    }

    std::size_t IndexOfFolded(std::string_view folded) const {
        return static_cast<std::size_t>(std::find(foldedNames.begin(), foldedNames.end(), folded) -
                                        foldedNames.begin());
    }

    // Marks a field that chooses the rules rather than being a chart input.
    static constexpr std::size_t kRulesIndex = ~std::size_t{0};

    // The top eight bits of a multiplicative hash: a slot of the 256.
    static std::size_t SlotOf(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> 56; }

    void AddName(std::uint64_t key, std::size_t index) {
        std::size_t at = SlotOf(key);
        while (slots[at].key != 0) {
            if (slots[at].key == key) throw std::logic_error("a chart input name given twice");
            at = (at + 1) % kSlots;
        }
        slots[at] = {key, index};
    }

    // The number of a name a line gives, kRulesIndex for Year, Rules, Chart and
    // Month, or foldedNames.size() for a name no chart has.
    std::size_t IndexOfName(std::string_view name) const {
        const std::uint64_t key = PackedName(name);
        // Trailing zero bytes would leave a packed name as it is ("LZZ\u0000"
        // packs as LZZ); no name ends in one, so such a key is nobody's.
        if (key == 0 || name.back() == '\0') return foldedNames.size();
        for (std::size_t at = SlotOf(key);; at = (at + 1) % kSlots) {
            if (slots[at].key == key)
                return slots[at].index != kRulesIndex || ChoosesRules(name) ? slots[at].index
                                                                            : foldedNames.size();
            if (slots[at].key == 0) return foldedNames.size();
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
        return {message + "; the inputs of the chart " + std::string(chart.variant) + " are " +
                InputList(chart)};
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
        const std::size_t index = tables.IndexOfName(named.key);
        if (index == Tables::kRulesIndex) continue;  // Year, Rules, Chart, Month: read by RouteLine
        if (index == tables.foldedNames.size()) return tables.Unknown(named.key, chart);
        const PreparedField& field = prepared.fieldOfIndex[index];
        if (field.field == nullptr) return tables.NotInChart(index, named.key, chart);
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((given & bit) != 0)
            return InputError{std::string(field.field->folded) + " is given twice (as af/AF or f/F)"};
        given |= bit;
        if (TrySet(field, named.value, input)) continue;
        if (std::optional<InputError> error = SetAny(field, named.value, chart.year, input)) return error;
    }
    return std::nullopt;
}
