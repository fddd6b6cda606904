// One line of lohmira-calc --jsonl through to the line it writes, with a fixed
// date for today: whatever the bytes, the answer is exactly one line, a result
// object or an error line.
#include <cstdint>
#include <string_view>

#include "calc_lines.h"
#include "clock.h"
#include "line_answer_check.h"
#include "line_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FixedClock kToday(CalendarDate{2006, 5, 10});
    const std::string_view line = OneLine(data, size);
    if (IsBlankLine(line)) return 0;  // skipped without an answer
    RequireOneAnswerLine(CalcOutputLine(line, kToday, ',', 7), line);
    return 0;
}
