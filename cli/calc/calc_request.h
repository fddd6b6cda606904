#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "severance_calc.h"
#include "severance_reading.h"

// The inputs of lohmira-calc: one calculation described by named texts, as
// they come from the command line or from a line of JSON.

// Option name without dashes ("year", "wage", "service_years", ...) to its text.
using CalcOptionTexts = std::map<std::string, std::string>;

// How messages name an option: "--service-years" on the command line,
// "service_years" in a line of JSON.
enum class OptionSpelling { CommandLine, JsonKey };
std::string SpellOption(const std::string& name, OptionSpelling spelling);

struct CalcRequest {
    SeveranceEntries entries;           // the texts and list positions as the dialog holds them
    std::optional<CalendarDate> today;  // empty: today's local date
};

struct CalcReading {
    std::optional<CalcRequest> request;  // empty when `error` says why
    std::string error;
};

// Reads the options; an option not given takes its default, the dialog's
// first-start value.
// A value outside its list, a malformed --today or unknown option name is an
// error; so is a missing birth date, unless `requireBirth` is false. Amount,
// service-year and birth-date texts are kept as typed: the calculation's own
// reading says how they read.
CalcReading ReadCalcOptions(const CalcOptionTexts& texts, OptionSpelling spelling,
                            bool requireBirth = true);

// The error for a birth date of fewer than three parts: nothing can be computed.
std::string IncompleteBirthDate(const std::string& text, OptionSpelling spelling);

// "YYYY-MM-DD" for a real calendar date.
std::optional<CalendarDate> ParseIsoDate(const std::string& text);
