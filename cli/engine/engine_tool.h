#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "byte_streams.h"

// lohmira-engine as a whole: the command line, then the batch run.
//
// `args` are the arguments after the program name. The help and the answers go
// to `out`, messages to `err`; the requests are read from `in`. Returns the
// exit status: 0, 1 when a line was refused, 2 for a bad command line, when
// reading or writing (the help too) failed, or when memory ran out for a line.
int RunEngineTool(const std::vector<std::string>& args, InputBytes& in, OutputBytes& out, std::ostream& err);
