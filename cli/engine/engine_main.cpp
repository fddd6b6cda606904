// lohmira-engine: the wage-tax engine as a batch tool, JSON lines in and out.
#include <iostream>
#include <string>
#include <vector>

#include "engine_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    FileDescriptorInput in(0);
    FileDescriptorOutput out(1);
    return RunEngineTool(args, in, out, std::cerr);
}
