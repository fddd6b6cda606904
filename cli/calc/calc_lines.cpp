#include "calc_lines.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "calc_report.h"
#include "error_line.h"
#include "json_line.h"
#include "json_number.h"
#include "json_string.h"
#include "line_loop.h"
#include "option_notes.h"
#include "request_reading.h"

namespace {

constexpr const char* kProgram = "lohmira-calc";

}  // namespace

CalcLineAnswerer::CalcLineAnswerer(const CalcGivenValues& defaults, const IClock& clock,
                                   char decimalSeparator, std::ostream& warnings, bool explain,
                                   bool withholding)
    : m_defaults(defaults),
      m_clock(clock),
      m_decimalSeparator(decimalSeparator),
      m_warnings(warnings),
      m_explain(explain),
      m_withholding(withholding),
      m_reader(std::make_unique<JsonLineReader>()) {}

CalcLineAnswerer::~CalcLineAnswerer() = default;

bool CalcLineAnswerer::Answer(std::string_view line, std::uint64_t lineNumber, std::string& out,
                              std::size_t readableAfter) {
    std::string error;
    if (m_reader->Read(line, readableAfter, error) && Compute(lineNumber, out, error)) return true;
    AppendErrorLine(out, lineNumber, error);
    return false;
}

bool CalcLineAnswerer::Compute(std::uint64_t lineNumber, std::string& out, std::string& error) {
    m_values.Assign(m_defaults);
    if (!m_values.Merge(m_reader->Fields(), error)) return false;
    CalcReading reading = ReadCalcOptions(m_values, OptionSpelling::JsonKey);
    if (!reading.request) {
        error = std::move(reading.error);
        return false;
    }
    const auto warn = [&](const std::string& warning) {
        // One write for each warning: an unbuffered stream would make one of every piece.
        m_warning.assign(kProgram);
        m_warning += ": warning: line ";
        m_warning += std::to_string(lineNumber);
        m_warning += ": ";
        m_warning += warning;
        m_warning += '\n';
        m_warnings << m_warning;
    };
    for (const std::string& warning : reading.warnings) warn(warning);
    const SeveranceReading read = ReadRequest(*reading.request, m_clock);
    for (const ReadingNote& note : read.notes) warn(DescribeNote(note, OptionSpelling::JsonKey));
    if (!read.input) {
        error = RefusedReading(read, *reading.request, OptionSpelling::JsonKey);
        return false;
    }
    out += OutcomeJson(ComputeOutcome(*read.input, m_withholding), m_decimalSeparator, m_explain);
    out += '\n';
    return true;
}

std::string CalcOutputLine(std::string_view line, const IClock& clock, char decimalSeparator,
                           std::uint64_t lineNumber) {
    const CalcGivenValues noDefaults;
    std::ostringstream ignoredWarnings;
    std::string out;
    CalcLineAnswerer(noDefaults, clock, decimalSeparator, ignoredWarnings).Answer(line, lineNumber, out);
    return out;
}

int RunCalcLines(InputBytes& in, OutputBytes& out, std::ostream& err, const CalcGivenValues& defaults,
                 const IClock& clock, char decimalSeparator, bool explain, std::size_t maxLineBytes,
                 bool withholding) {
    CalcLineAnswerer answerer(defaults, clock, decimalSeparator, err, explain, withholding);
    return AnswerLines(
        in, out, err, kProgram,
        [&](std::string_view line, std::uint64_t lineNumber, std::string& answer) {
            return answerer.Answer(line, lineNumber, answer, kLinePadding);
        },
        maxLineBytes);
}
