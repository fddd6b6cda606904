// lohmira-calc: the severance calculation from the command line.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "calc_tool.h"
#include "clock.h"
#include "decimal_separator.h"
#include "tool_output.h"
#include "user_language.h"

// Before every static initializer of default priority (the option parser's
// validators ask for memory), so that memory short at the very start is
// reported like memory short later.
__attribute__((constructor(101))) static void ReportOutOfMemoryFromTheStart() {
    ReportOutOfMemoryAtTermination("lohmira-calc");
}

int main(int argc, char** argv) {
    // The lines are answered with their own out-of-memory handling; this one
    // covers the start (the arguments, the option parser, the locale, the line
    // reader's buffer) and a single result.
    try {
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        FileDescriptorInput in(0);
        FileDescriptorOutput out(1);
        // The language is read from the environment once, here, and handed down.
        return RunCalcTool(args, in, out, std::cerr, SystemClock{}, UserDecimalSeparator(), UserLanguage());
    } catch (const std::bad_alloc&) {
        return ReportOutOfMemory("lohmira-calc");
    }
}
