// One input line of lohmira-engine through to the line it writes: whatever the
// bytes, the answer is exactly one line, a result object or an error line.
#include <cstdint>
#include <string_view>

#include "engine_batch.h"
#include "line_answer_check.h"
#include "line_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = OneLine(data, size);
    if (IsBlankLine(line)) return 0;  // skipped without an answer
    RequireOneAnswerLine(EngineOutputLine(line, 7), line);
    return 0;
}
