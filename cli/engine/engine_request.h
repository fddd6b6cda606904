#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "json_line.h"
#include "steuer_berechnung.h"

// Why a line cannot be handed to the engine, in words that name the field and
// what it takes, e.g. "STKL must be an integer from 1 to 6, got 7".
struct InputError {
    std::string message;
};

// Enough of an offending value to recognise it in a message: strings quoted,
// anything else as written.
std::string ShowValue(const JsonValue& value);

// The value as an int when it is a number without fractional part inside the
// range of int; 2006 and 2006.0 both count.
std::optional<int> IntegralInt(const JsonValue& value);

// Turns the fields of one input line into a fresh engine record with Year,
// TableStep and the inputs set, ready for Berechne(); or into the first fault
// found. Fields are checked in the order of EngineInputFields(), unknown names first.
std::variant<CSteuerBerechnung, InputError> EngineFromFields(std::span<const JsonField> line);
