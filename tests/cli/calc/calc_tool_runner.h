#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "byte_streams.h"
#include "calc_tool.h"
#include "clock.h"

// One run of lohmira-calc in-process: its exit status, standard output and
// standard error.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs lohmira-calc on `args` with `input` as its standard input, on the day
// `today` gives.
inline ToolRun RunCalcToolOn(const IClock& today, const std::vector<std::string>& args,
                             const std::string& input = "", char separator = ',',
                             Language language = Language::German) {
    std::istringstream inStream(input);
    std::ostringstream outStream;
    StreamInput in(inStream);
    StreamOutput out(outStream);
    std::ostringstream err;
    const int status = RunCalcTool(args, in, out, err, today, separator, language);
    return ToolRun{status, outStream.str(), err.str()};
}
