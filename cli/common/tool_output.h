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
