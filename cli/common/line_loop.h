#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "byte_streams.h"
#include "exit_status.h"

// The JSON-lines run both tools share: requests in, one answer per non-blank
// line out, in input order.

// Every line handed to a handler is followed by at least this many readable
// bytes of the reader's buffer, so a parser may read ahead without copying it.
inline constexpr std::size_t kLinePadding = 64;

// Appends the answer to one non-blank line (its result line, or an error line
// that names `lineNumber`) to `out`; false when the line was refused.
using LineHandler = std::function<bool(std::string_view line, std::uint64_t lineNumber, std::string& out)>;

// A line of nothing but spaces, tabs and carriage returns is skipped without an answer.
bool IsBlankLine(std::string_view line);

// Reads `in` to its end and answers each non-blank line with `answer`. Answers
// are written in large pieces, and whatever is computed goes out before the
// tool waits for more input, so a program that sends one line and waits gets
// its answer at once. A read or write failure is reported on `diagnostics` as
// "<program>: cannot ...", after everything computed so far has been written.
// Returns kExitAllComputed, kExitLineErrors or kExitFailure.
int AnswerLines(InputBytes& in, OutputBytes& out, std::ostream& diagnostics, std::string_view program,
                const LineHandler& answer);
