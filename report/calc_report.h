#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json_number.h"
#include "json_string.h"
#include "severance_calc.h"
#include "user_language.h"

// Computing a severance and writing its results: the tables lohmira-calc shows
// and its JSON object.

struct CalcOutcome {
    SeveranceInput input;  // the values as read
    SeveranceResult result;
    // Whether the employer's withholding was asked for; then what is withheld,
    // or empty for a year without a flow chart (2002 to 2005).
    bool withWithholding = false;
    std::optional<ChartWithholding> withholding;
};

// The outcome of `input`: the calculation, and with `withWithholding` the
// employer's withholding beside it.
CalcOutcome ComputeOutcome(const SeveranceInput& input, bool withWithholding);

// The result views below write their labels and notes in `language`; the
// figures read the same in every language.

// Age and the day it was taken on, tax-free part and taxable severance, then
// the four results under the dialog's labels, shown as the dialog shows them
// (two decimals, `decimalSeparator`, thousands grouping), one line each.
std::string ResultLines(const SeveranceResult& result, char decimalSeparator, Language language);

// Age, tax-free part and taxable severance; both methods side by side, and
// what the one-fifth rule saves against full taxation, or costs, with a note
// when full taxation is the lower figure. Beside them the employer's withholding
// and, under each method, what the income-tax return gives back or costs; for a
// year without a flow chart a line says that the withholding is not available.
std::string CompareLines(const SeveranceInput& input, const SeveranceResult& fifth,
                         const SeveranceResult& full, const std::optional<ChartWithholding>& withholding,
                         char decimalSeparator, Language language);

// Age, tax-free part and taxable severance; which chart's rule the employer
// withholds by; the taxes withheld on the severance and the severance paid out;
// the taxes after the assessment by the result's method, and what the employee
// can expect back (or must pay) with the income-tax return.
std::string WithholdingLines(const SeveranceInput& input, const SeveranceResult& result,
                             const ChartWithholding& withheld, char decimalSeparator, Language language);

// The line that says the withholding is not available for `year` (before 2006).
std::string WithholdingNotAvailable(int year, Language language);

// The step of --explain for the withholding: the chart and its rule, the
// amounts it was given and what it withholds.
std::string ExplainWithholding(const SeveranceInput& input, const SeveranceResult& result,
                               const ChartWithholding& withheld, char decimalSeparator, Language language);

// One JSON object, without a line end: the inputs as read, by name; age, age
// date, tax-free part and taxable severance; the rules that computed (engine
// year or chart) and whether the chart computed; the four results unrounded and
// as the dialog shows them; `withRuns`: the runs as "runs"; with the
// withholding asked for, "withholding" (null for a year without a chart).
std::string OutcomeJson(const CalcOutcome& outcome, char decimalSeparator, bool withRuns = false);
