#pragma once

#include <string>
#include <vector>

#include "severance_calc.h"

// How lohmira-calc shows the work behind a result. Every figure is read from
// the calculation's result and its engine runs; nothing is computed again.

// Age, the day it was taken on, tax-free part and taxable severance, as label
// and value rows for the result tables.
std::vector<std::vector<std::string>> WorkRows(const SeveranceResult& result,
                                               char decimalSeparator);

// The computation step by step, in German, as an adviser writes it on paper:
// tax-free part, both engine runs, the differences (five times under the
// one-fifth rule) and the net severance.
std::string ExplainLines(const SeveranceInput& input, const SeveranceResult& result,
                         char decimalSeparator);

// The engine runs as a JSON array: for each run its name ("wage", then "fifth"
// or "full"), the engine's own fields under their names and in their units,
// and its wage tax, surcharge and church tax in euro.
std::string RunsJson(const SeveranceInput& input, const SeveranceResult& result);

// "I" to "VI" for the tax classes 1 to 6; a class outside the list counts as the
// first item, as the calculation counts it.
std::string TaxClassName(int taxClass);

// A date as Germans write it: 31.12.2005.
std::string GermanDate(const CalendarDate& date);
