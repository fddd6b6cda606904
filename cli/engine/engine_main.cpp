// lohmira-engine: the wage-tax engine as a batch tool, JSON lines in and out.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "engine_tool.h"
#include "tool_output.h"

// Before every static initializer of default priority (the option parser's
// validators ask for memory), so that memory short at the very start is
// reported like memory short later.
__attribute__((constructor(101))) static void ReportOutOfMemoryFromTheStart() {
    ReportOutOfMemoryAtTermination("lohmira-engine");
}

int main(int argc, char** argv) {
    // The lines are answered with their own out-of-memory handling; this one
    // covers the start (the arguments, the option parser, the locale, the line
    // reader's buffer) and a single result.
    try {
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        FileDescriptorInput in(0);
        FileDescriptorOutput out(1);
        return RunEngineTool(args, in, out, std::cerr);
    } catch (const std::bad_alloc&) {
        return ReportOutOfMemory("lohmira-engine");
    }
}
