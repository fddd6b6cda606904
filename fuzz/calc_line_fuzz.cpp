// One line of lohmira-calc --jsonl through to the line it writes, with a fixed
// date for today: whatever the bytes, the answer is exactly one line, a result
// object or an error line. A line of odd length is answered as with --explain
// --view withholding, so that the runs and the withholding are written too.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "calc_lines.h"
#include "clock.h"
#include "line_answer_check.h"
#include "line_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FixedClock kToday(CalendarDate{2006, 5, 10});
    const std::string_view line = OneLine(data, size);
    if (IsBlankLine(line)) return 0;  // skipped without an answer
    if (size % 2 == 0) {
        RequireOneAnswerLine(CalcOutputLine(line, kToday, ',', 7), line);
        return 0;
    }
    static const CalcGivenValues kNoDefaults;
    std::ostringstream warnings;
    CalcLineAnswerer answerer(kNoDefaults, kToday, ',', warnings, true, true);
    std::string answer;
    answerer.Answer(line, 7, answer);
    RequireOneAnswerLine(answer, line);
    return 0;
}
