#pragma once

#include <string>

#include "json_number.h"
#include "output_parms.h"

// The text of lohmira-engine's result lines, appended, newline included, to a
// buffer the caller writes out in large pieces. Error lines are shared with
// lohmira-calc (error_line.h).

// {"BK": ..., "BKS": ..., "BKV": ..., "LSTLZZ": ..., "SOLZLZZ": ..., "SOLZS": ...,
//  "SOLZV": ..., "STS": ..., "STV": ...} in this fixed order.
void AppendResultLine(std::string& out, const COutputParms& results);
