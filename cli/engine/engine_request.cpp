#include "engine_request.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ascii_case.h"
#include "engine_input_fields.h"
#include "json_number.h"
#include "json_string.h"

std::string ShowValue(const JsonValue& value) {
    if (value.kind == JsonKind::String) return QuotedInput(value.text);
    return Abbreviated(value.text, kQuotedValueBytes);
}

std::optional<int> IntegralInt(const JsonValue& value) {
    if (value.kind != JsonKind::Number) return std::nullopt;
    // From the number as written: 0.9999999999999999999 is no integer, although
    // the double nearest to it is 1.
    const std::optional<std::int64_t> n = ExactScaledInteger(value.text);
    if (!n || *n < INT_MIN || *n > INT_MAX) return std::nullopt;
    return static_cast<int>(*n);
}

namespace {

InputError WrongValue(const InputField& field, const JsonValue& value) {
    return {std::string(field.name) + " must be " + std::string(field.allowed) + ", got " + ShowValue(value)};
}

std::optional<bool> FlagValue(const JsonValue& value) {
    if (value.kind == JsonKind::Boolean) return value.truth;
    const std::optional<int> n = IntegralInt(value);
    if (n == 0 || n == 1) return *n == 1;
    return std::nullopt;
}

std::optional<double> AmountValue(const JsonValue& value) {
    // The reader refuses numbers beyond the range of double, so every number here is finite.
    if (value.kind == JsonKind::Number) return value.number;
    return std::nullopt;
}
// Stores the value in the engine record, or says why it does not fit the field.
std::optional<InputError> Apply(const InputField& field, const JsonValue& value, CSteuerBerechnung& engine) {
    switch (field.kind) {
    case InputFieldKind::Integer: {
        const std::optional<int> n = IntegralInt(value);
        if (!n || (field.accepts != nullptr && !field.accepts(*n))) return WrongValue(field, value);
        if (const auto* member = std::get_if<int CSteuerBerechnung::*>(&field.target))
            engine.*(*member) = *n;
        else
            engine.Input.*std::get<int CInputParms::*>(field.target) = *n;
        return std::nullopt;
    }
    case InputFieldKind::Amount: {
        const std::optional<double> amount = AmountValue(value);
        if (!amount) return WrongValue(field, value);
        engine.Input.*std::get<double CInputParms::*>(field.target) = *amount;
        return std::nullopt;
    }
    case InputFieldKind::Flag: {
        const std::optional<bool> flag = FlagValue(value);
        if (!flag) return WrongValue(field, value);
        engine.Input.*std::get<bool CInputParms::*>(field.target) = *flag;
        return std::nullopt;
    }
    }
    return WrongValue(field, value);
}

InputError UnknownField(std::string_view name) {
    std::string message = "unknown field " + QuotedInput(name);
    for (const InputField& field : EngineInputFields()) {
        if (EqualIgnoringCase(field.name, name)) {
            // Names are case-sensitive; "re4" is almost certainly meant as RE4.
            message += " (did you mean " + std::string(field.name) + "?)";
            break;
        }
    }
    message += "; the fields are";
    const char* separator = " ";
    for (const InputField& field : EngineInputFields()) {
        message += separator;
        message += field.name;
        separator = ", ";
    }
    return {message};
}

}  // namespace

std::variant<CSteuerBerechnung, InputError> EngineFromFields(std::span<const JsonField> line) {
    // One pass over the line's own keys; a field that is left out stays nullptr.
    const std::span<const InputField> fields = EngineInputFields();
    std::vector<const JsonValue*> given(fields.size(), nullptr);
    for (const JsonField& named : line) {
        const InputField* field = FindInputField(named.key);
        if (field == nullptr) return UnknownField(named.key);
        given[static_cast<std::size_t>(field - fields.data())] = &named.value;
    }

    CSteuerBerechnung engine;
    engine.TableStep = kDefaultTableStep;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const InputField& field = fields[i];
        if (given[i] == nullptr) {
            if (field.required)
                return InputError{std::string(field.name) + " is missing; it must be " +
                                  std::string(field.allowed)};
            continue;
        }
        if (std::optional<InputError> error = Apply(field, *given[i], engine)) return *std::move(error);
    }
    return engine;
}
