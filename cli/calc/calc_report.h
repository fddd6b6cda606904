#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc_request.h"
#include "clock.h"
#include "json_number.h"
#include "json_string.h"
#include "severance_calc.h"
#include "severance_reading.h"

// Computing a request of lohmira-calc and writing its results.

struct CalcOutcome {
    SeveranceInput input;  // the values as read
    SeveranceResult result;
};

// Reads the request's entries as the calculator reads them; without a date of
// its own, today is `clock`'s.
SeveranceReading ReadRequest(const CalcRequest& request, const IClock& clock);

// Age and the day it was taken on, tax-free part and taxable severance, then
// the four results under the dialog's labels, shown as the dialog shows them
// (two decimals, `decimalSeparator`, thousands grouping), one line each.
std::string ResultLines(const SeveranceResult& result, char decimalSeparator);

// Age, tax-free part and taxable severance; both methods side by side, and
// what the one-fifth rule saves against full taxation, or costs, with a note
// when full taxation is the lower figure.
std::string CompareLines(const SeveranceResult& fifth, const SeveranceResult& full,
                         char decimalSeparator);

// One JSON object, without a line end: the inputs as read, by name; age, age
// date, tax-free part and taxable severance; the four results unrounded and as
// the dialog shows them; `withRuns`: the engine runs as "runs".
std::string OutcomeJson(const CalcOutcome& outcome, char decimalSeparator, bool withRuns = false);
