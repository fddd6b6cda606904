#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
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

// The longest line a tool reads unless told otherwise (64 MiB). A longer line is
// answered with an error line and its bytes are dropped as they arrive, so one
// runaway line cannot take the memory the other lines need.
inline constexpr std::size_t kDefaultMaxLineBytes = std::size_t{64} << 20;
// The most that --max-line-bytes accepts (1 TiB): beyond any memory, and far
// from where the reader's buffer arithmetic could overflow.
inline constexpr std::size_t kLargestMaxLineBytes = std::size_t{1} << 40;

// The value of --max-line-bytes: a whole number of bytes from 1 to
// kLargestMaxLineBytes. Empty when it is none, and `error` says why.
std::optional<std::size_t> ReadMaxLineBytes(std::string_view text, std::string& error);

// A line of nothing but spaces, tabs and carriage returns is skipped without an answer.
bool IsBlankLine(std::string_view line);

// Reads `in` to its end and answers each non-blank line with `answer`. Answers
// are written in large pieces, and whatever is computed goes out before the
// tool waits for more input, so a program that sends one line and waits gets
// its answer at once. A read or write failure is reported on `diagnostics` as
// "<program>: cannot ...", after everything computed so far has been written.
// A line longer than `maxLineBytes` (its line end not counted) gets an error
// line that names --max-line-bytes, and the lines after it are answered. When
// memory runs out while a line is read or answered, the answers before it are
// written, the line is named on `diagnostics` and nothing after it is read.
// Returns kExitAllComputed, kExitLineErrors or kExitFailure.
int AnswerLines(InputBytes& in, OutputBytes& out, std::ostream& diagnostics, std::string_view program,
                const LineHandler& answer, std::size_t maxLineBytes = kDefaultMaxLineBytes);
