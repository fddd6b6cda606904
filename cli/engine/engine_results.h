#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json_number.h"
#include "output_parms.h"

// The text of lohmira-engine's output lines. Each function appends one line,
// newline included, to a buffer the caller writes out in large pieces.

// {"BK": ..., "BKS": ..., "BKV": ..., "LSTLZZ": ..., "SOLZLZZ": ..., "SOLZS": ...,
//  "SOLZV": ..., "STS": ..., "STV": ...} in this fixed order.
void AppendResultLine(std::string& out, const COutputParms& results);

// {"line": N, "error": "..."}
void AppendErrorLine(std::string& out, std::uint64_t lineNumber, std::string_view message);

// The text cut to at most maxBytes bytes plus "...", never inside a UTF-8 sequence:
// error messages quote input, and a pasted megabyte should not come back whole.
std::string Abbreviated(std::string text, std::size_t maxBytes);
