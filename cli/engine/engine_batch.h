#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "byte_streams.h"
#include "chart_request.h"
#include "chart_selection.h"
#include "exit_status.h"
#include "json_line.h"
#include "line_loop.h"

// lohmira-engine's batch run: JSON lines of engine inputs in, one result or error
// line out per non-blank input line, in input order. A line is answered by the
// tariff of 2002 to 2006 or by the ministry's flow chart of its year.

// Answers single lines, reusing its buffers from one line to the next.
class EngineLineAnswerer {
public:
    EngineLineAnswerer();
    ~EngineLineAnswerer();

    // Appends the result line for `line`, or an error line naming `lineNumber`,
    // to `out`; false when the line was refused. `readableAfter` says how many
    // bytes after the line may be read; with fewer than 64 the line is copied.
    bool Answer(std::string_view line, std::uint64_t lineNumber, std::string& out,
                std::size_t readableAfter = 0);

private:
    bool AnswerByChart(const charts::ChartInfo& chart, std::uint64_t lineNumber, std::string& out);
    bool AnswerByTariff(TariffRoute tariff, std::uint64_t lineNumber, std::string& out);

    std::unique_ptr<JsonLineReader> m_reader;
    std::unique_ptr<ChartRequestReader> m_chartReader;
    charts::ChartInput m_chartInput;
    std::vector<JsonField> m_tariffFields;
};

// The output line, newline included, for one input line that is line
// `lineNumber` of its input: what lohmira-engine writes for it.
std::string EngineOutputLine(std::string_view line, std::uint64_t lineNumber = 1);

// Reads `in` to its end, writes the output lines to `out` (in large pieces,
// flushed before waiting for more input) and returns kExitAllComputed,
// kExitLineErrors or kExitFailure. A failure to read or write is reported on
// `diagnostics`. A line longer than `maxLineBytes` gets an error line.
int RunEngineBatch(InputBytes& in, OutputBytes& out, std::ostream& diagnostics,
                   std::size_t maxLineBytes = kDefaultMaxLineBytes);
