#pragma once

#include <iosfwd>

// lohmira-engine's batch run: JSON lines of engine inputs in, one result or error
// line out per non-blank input line, in input order.

inline constexpr int kExitAllComputed = 0;  // every line gave results
inline constexpr int kExitLineErrors = 1;   // at least one line was refused; the others were computed
inline constexpr int kExitFailure = 2;      // bad command line, or the input or output failed

// Reads `in` line by line until it ends, writes the output lines to `out` in
// large pieces, flushes once at the end and returns one of the exit statuses
// above. A failure to read or write is reported on `diagnostics`.
int RunEngineBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics);
