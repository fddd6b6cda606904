#pragma once

#include <span>
#include <string_view>

// The options of lohmira-calc in one table: the command line, the keys of a
// --jsonl line, the defaults and the help all read it.

enum class CalcOptionKind {
    Value,    // takes a value; also a key of a --jsonl line
    Setting,  // takes a value that sets how the tool runs; command line only
    Flag,     // chooses what is written; command line only
};

struct CalcOption {
    std::string_view name;  // the key in a --jsonl line; "--" and dashes on the command line
    CalcOptionKind kind;
    std::string_view placeholder;  // what the value looks like, for the help
    std::string_view help;
    // The value an option not given takes, as if typed; empty: none (then
    // `defaultHelp` says what stands in its place).
    std::string_view defaultText;
    std::string_view defaultHelp;
};

// In the order the help lists them.
std::span<const CalcOption> CalcOptions();

// The option of that name (without dashes), or nullptr.
const CalcOption* FindCalcOption(std::string_view name);

// The value an option not given takes ("" for one without a default).
std::string_view DefaultText(std::string_view name);
