#pragma once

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

// Turns the fields of one input line into a fresh engine record with Year,
// TableStep and the inputs set, ready for Berechne(); or into the first fault
// found. Fields are checked in the order of EngineInputFields(), unknown names first.
std::variant<CSteuerBerechnung, InputError> EngineFromFields(std::span<const JsonField> line);
