#include "engine_request.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine_input_fields.h"
#include "engine_results.h"

namespace {

using nlohmann::json;

// Enough of the offending value to recognise it.
std::string ShowValue(const json& value) {
    return Abbreviated(value.dump(-1, ' ', false, json::error_handler_t::replace), 40);
}

InputError WrongValue(const InputField& field, const json& value) {
    return {std::string(field.name) + " must be " + std::string(field.allowed) + ", got " + ShowValue(value)};
}

// The value as an int when it is a number without fractional part inside the
// range of int; 2006 and 2006.0 both count.
std::optional<int> IntegralInt(const json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < INT_MIN || n > INT_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!(d >= INT_MIN && d <= INT_MAX) || std::trunc(d) != d) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<bool> FlagValue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    const std::optional<int> n = IntegralInt(value);
    if (n == 0 || n == 1) return *n == 1;
    return std::nullopt;
}

std::optional<double> AmountValue(const json& value) {
    // The parser refuses numbers beyond the range of double, so every number here is finite.
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}

// Stores the value in the engine record, or says why it does not fit the field.
std::optional<InputError> Apply(const InputField& field, const json& value, CSteuerBerechnung& engine) {
    switch (field.kind) {
    case InputFieldKind::Integer: {
        const std::optional<int> n = IntegralInt(value);
        if (!n || (field.accepts != nullptr && !field.accepts(*n))) return WrongValue(field, value);
        if (const auto* member = std::get_if<int CSteuerBerechnung::*>(&field.target)) engine.*(*member) = *n;
        else engine.Input.*std::get<int CInputParms::*>(field.target) = *n;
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

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

InputError UnknownField(const std::string& name) {
    std::string message = "unknown field " + json(name).dump(-1, ' ', false, json::error_handler_t::replace);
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

std::variant<CSteuerBerechnung, InputError> EngineFromJson(const json& line) {
    if (!line.is_object()) return InputError{std::string("the line must be a JSON object, got ") + line.type_name()};

    // One pass over the line's own keys; a field that is left out stays nullptr.
    const std::span<const InputField> fields = EngineInputFields();
    std::vector<const json*> given(fields.size(), nullptr);
    for (const auto& [name, value] : line.get_ref<const json::object_t&>()) {
        const InputField* field = FindInputField(name);
        if (field == nullptr) return UnknownField(name);
        given[static_cast<std::size_t>(field - fields.data())] = &value;
    }

    CSteuerBerechnung engine;
    engine.TableStep = kDefaultTableStep;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const InputField& field = fields[i];
        if (given[i] == nullptr) {
            if (field.required)
                return InputError{std::string(field.name) + " is missing; it must be " + std::string(field.allowed)};
            continue;
        }
        if (std::optional<InputError> error = Apply(field, *given[i], engine)) return *std::move(error);
    }
    return engine;
}
