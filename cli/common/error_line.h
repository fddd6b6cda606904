#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// {"line": N, "error": "..."} and a line end: the answer to an input line that
// was refused. N counts every input line from 1, blank ones included.
void AppendErrorLine(std::string& out, std::uint64_t lineNumber, std::string_view message);
