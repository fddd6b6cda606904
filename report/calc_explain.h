#pragma once

#include <string>
#include <vector>

#include "severance_calc.h"
#include "user_language.h"

// How lohmira-calc shows the work behind a result. Every figure is read from
// the calculation's result and its runs (the engine's in the tariff years, the
// flow chart's from 2007); nothing is computed again.

// Age, the day it was taken on, tax-free part and taxable severance, as label
// and value rows for the result tables.
std::vector<std::vector<std::string>> WorkRows(const SeveranceResult& result, char decimalSeparator,
                                               Language language);

// The computation step by step in `language`, as an adviser writes it on paper:
// tax-free part, both runs (the engine's values, or the chart's inputs and
// values), the differences (five times under the one-fifth rule) and the net
// severance.
std::string ExplainLines(const SeveranceInput& input, const SeveranceResult& result, char decimalSeparator,
                         Language language);

// The runs as a JSON array: for each run its name ("wage", then "fifth" or
// "full"), the engine's own fields, or the chart's variant, values and input,
// under their names and in their units, and its wage tax, surcharge and church
// tax in euro.
std::string RunsJson(const SeveranceInput& input, const SeveranceResult& result);

// The rules that computed a result: "Tarif 2005" or "Programmablaufplan
// 2024-Dezember" in German, "tariff 2005" or "flow chart 2024-Dezember" in English.
std::string RulesName(const SeveranceResult& result, Language language);

// "I" to "VI" for the tax classes 1 to 6; a class outside the list counts as the
// first item, as the calculation counts it.
std::string TaxClassName(int taxClass);

// A date as Germans write it: 31.12.2005.
std::string GermanDate(const CalendarDate& date);
