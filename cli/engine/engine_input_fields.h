#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "steuer_berechnung.h"

// The fields a line of lohmira-engine input may carry: the year of the rules, the
// step width of the 2002 tables and every input of the wage-tax engine. One table
// serves both the reading of a line and the help text, so they cannot drift apart.

enum class InputFieldKind {
    Integer,  // a JSON number without fractional part that fits in a 32-bit int
    Amount,   // any JSON number
    Flag,     // true, false, 0 or 1
};

// Where a field's value lands in a fresh engine record.
using InputFieldTarget = std::variant<int CSteuerBerechnung::*,  // Year, TableStep
                                      int CInputParms::*, double CInputParms::*, bool CInputParms::*>;

struct InputField {
    std::string_view name;  // as the tariff names it; case-sensitive
    InputFieldKind kind;
    InputFieldTarget target;
    bool required;  // a missing field would hand the engine a value outside its domain
    // Integer fields only: whether an int value is one the engine can work with;
    // nullptr accepts every int.
    bool (*accepts)(int value);
    std::string_view allowed;  // what the field takes, as error messages and help say it
    std::string_view meaning;  // what the field is, for the help text
};

// All fields in the order the help lists them and the reader checks them.
std::span<const InputField> EngineInputFields();

// The field of that exact name, or nullptr.
const InputField* FindInputField(std::string_view name);

// The width of a 2002 tax-table step when a line gives no TableStep.
inline constexpr int kDefaultTableStep = 36;
