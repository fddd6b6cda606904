#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "byte_streams.h"
#include "clock.h"
#include "user_language.h"

// lohmira-calc: the severance calculation from the command line.
//
// `args` are the arguments after the program name. Results go to `out`,
// warnings and errors to `err`; with --jsonl the requests are read from `in`.
// Today is `clock`'s date unless --today (or a line's "today") gives one;
// amounts are shown with `decimalSeparator`, and the labels and notes around
// them are written in `language` (the JSON output, the help, the errors and the
// warnings read the same in every language).
// Returns the exit status: 0 done, 1 some JSON lines could not be computed,
// 2 the command line was wrong and nothing was computed, or reading or
// writing failed (the reason goes to `err`).
int RunCalcTool(const std::vector<std::string>& args, InputBytes& in, OutputBytes& out, std::ostream& err,
                const IClock& clock, char decimalSeparator, Language language = Language::German);
