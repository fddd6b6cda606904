#pragma once

#include <span>
#include <string_view>

#include "input_lists.h"
#include "input_table.h"

// The options of lohmira-calc in one table: the command line, the keys of a
// --jsonl line, the defaults and the help all read it. The inputs of the
// calculation come from the input table, then the keys a --jsonl line may give
// them under, then the tool's own settings and flags.

enum class CalcOptionKind {
    Value,    // takes a value; also a key of a --jsonl line
    Switch,   // an input that is on when given: a flag on the command line, a
              // boolean in a --jsonl line
    JsonKey,  // a key of a --jsonl line only: another way to give the input `input`
    Setting,  // takes a value that sets how the tool runs; command line only
    Flag,     // chooses what is written; command line only
};

struct CalcOption {
    std::string_view name;  // the key in a --jsonl line; "--" and dashes on the command line
    CalcOptionKind kind;
    std::string_view placeholder;  // what the value looks like, for the help
    std::string_view help;
    // The value an option not given takes, as if typed; empty: none (then
    // `defaultHelp` says what stands in its place). A choice from a list takes
    // its list's default.
    std::string_view defaultText;
    std::string_view defaultHelp;
    const InputList* list = nullptr;       // the list a choice is made from; the help lists it
    std::string_view input;                // JsonKey: the option it gives another way
    const InputDescriptor* row = nullptr;  // the input's row, for an input and its further keys
};

// In the order the help lists them.
std::span<const CalcOption> CalcOptions();

// The option of that name (without dashes), or nullptr.
const CalcOption* FindCalcOption(std::string_view name);

// The value an option not given takes ("" for one without a default).
std::string_view DefaultText(std::string_view name);

// The input an option gives: its own name, or for a JsonKey the option it stands for.
std::string_view InputOf(const CalcOption& option);
