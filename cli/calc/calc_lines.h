#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "byte_streams.h"
#include "calc_request.h"
#include "clock.h"
#include "line_loop.h"

// lohmira-calc --jsonl: one request per line, keys as the options without
// dashes or as the output's "inputs" writes them, the command line's options
// standing for keys a line leaves out.

class JsonLineReader;

// Answers single lines, reusing its buffers from one line to the next.
class CalcLineAnswerer {
public:
    // Warnings about texts that were read other than they look go to `warnings`,
    // as "lohmira-calc: warning: line N: ...".
    // With `explain` each result object also holds the runs; with `withholding`
    // the employer's withholding (null for a year without a flow chart).
    CalcLineAnswerer(const CalcGivenValues& defaults, const IClock& clock, char decimalSeparator,
                     std::ostream& warnings, bool explain = false, bool withholding = false);
    ~CalcLineAnswerer();

    // Appends the result object for `line` and a line end, or an error line
    // naming `lineNumber`, to `out`; false when the line was refused.
    // `readableAfter` says how many bytes after the line may be read; with
    // fewer than 64 the line is copied.
    bool Answer(std::string_view line, std::uint64_t lineNumber, std::string& out,
                std::size_t readableAfter = 0);

private:
    bool Compute(std::uint64_t lineNumber, std::string& out, std::string& error);

    CalcValues m_defaults;
    CalcValues m_values;  // this line's, over the defaults
    std::string m_warning;
    const IClock& m_clock;
    char m_decimalSeparator;
    std::ostream& m_warnings;
    bool m_explain;
    bool m_withholding;
    std::unique_ptr<JsonLineReader> m_reader;
};

// The output line, line end included, that lohmira-calc --jsonl writes for
// `line` with no options on its command line; warnings are left out.
std::string CalcOutputLine(std::string_view line, const IClock& clock, char decimalSeparator = ',',
                           std::uint64_t lineNumber = 1);

// Reads `in` to its end and answers each non-blank line; a line longer than
// `maxLineBytes` gets an error line. Returns 0, 1 when a line was refused, or 2
// when reading or writing failed or memory ran out for a line.
int RunCalcLines(InputBytes& in, OutputBytes& out, std::ostream& err, const CalcGivenValues& defaults,
                 const IClock& clock, char decimalSeparator, bool explain = false,
                 std::size_t maxLineBytes = kDefaultMaxLineBytes, bool withholding = false);
