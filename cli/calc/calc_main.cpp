// lohmira-calc: the severance calculation from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "calc_tool.h"
#include "clock.h"
#include "decimal_separator.h"
#include "user_language.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    FileDescriptorInput in(0);
    FileDescriptorOutput out(1);
    // The language is read from the environment once, here, and handed down.
    return RunCalcTool(args, in, out, std::cerr, SystemClock{}, UserDecimalSeparator(), UserLanguage());
}
