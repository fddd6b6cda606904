#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc_values.h"
#include "given_value.h"
#include "json_line.h"
#include "severance_calc.h"
#include "severance_reading.h"

// The inputs of lohmira-calc: one calculation described by named values, as
// they come from the command line or from a line of JSON.

// How messages name an option: "--service-years" on the command line,
// "service_years" in a line of JSON.
enum class OptionSpelling { CommandLine, JsonKey };
std::string SpellOption(const std::string& name, OptionSpelling spelling);

struct CalcRequest {
    SeveranceEntries entries;           // the texts to read, and every value given as such
    std::optional<CalendarDate> today;  // empty: today's local date
};

struct CalcReading {
    std::optional<CalcRequest> request;  // empty when `error` says why
    std::string error;
    // What was taken other than given (a rate rounded to hundredths), naming the
    // option as the reading spells it.
    std::vector<std::string> warnings;
};

// Reads the options; an option not given takes its default, the dialog's
// first-start value or what is right for most employees.
// A value outside its list or range, a malformed --today or unknown option name
// is an error; so is a missing birth date, unless `requireBirth` is false.
// Amount, service-year and birth-date texts are kept as typed, and so are JSON
// numbers of amounts and years of service, as written: the calculation's own
// reading says how they read. A list takes JSON numbers and booleans where the
// JSON output writes them; a whole number (a list's value, a part of the birth
// date, children) must be one exactly as written.
CalcReading ReadCalcOptions(const CalcValues& values, OptionSpelling spelling, bool requireBirth = true);
CalcReading ReadCalcOptions(const CalcGivenValues& values, OptionSpelling spelling, bool requireBirth = true);

// The error for a birth date of fewer than three parts: nothing can be computed.
std::string IncompleteBirthDate(const std::string& text, OptionSpelling spelling);

// The error for a reading of `request` that computes nothing: what `read.refusal` names.
std::string RefusedReading(const SeveranceReading& read, const CalcRequest& request, OptionSpelling spelling);

// "YYYY-MM-DD" for a real calendar date.
std::optional<CalendarDate> ParseIsoDate(const std::string& text);
