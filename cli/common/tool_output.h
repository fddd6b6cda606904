#pragma once

#include <iosfwd>
#include <string_view>

#include "byte_streams.h"

// Writes all of a tool's output that is not answered line by line (the help,
// a single result) and hands it on. Returns `status`; when the text cannot be
// written, says "<program>: cannot write the results: <why>" on `err` and
// returns kExitFailure, so no output is lost without a word.
int EmitOutput(OutputBytes& out, std::ostream& err, std::string_view program, std::string_view text,
               int status);

// For a tool whose memory runs out outside the answering of a line (at its
// start, while it reads its options or computes its one result): says
// "<program>: not enough memory to run" on standard error without asking for
// more memory, and returns kExitFailure.
int ReportOutOfMemory(const char* program);

// When memory is so short that not even the exception saying so can be made,
// the C++ runtime ends the program through std::terminate without an active
// exception; a std::bad_alloc from a static initializer ends it there too.
// From this call on such an end says "<program>: not enough memory to run" and
// exits with kExitFailure instead of aborting; an end by any other cause is left
// as it is. `program` must outlive the program's run.
void ReportOutOfMemoryAtTermination(const char* program);
