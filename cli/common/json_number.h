#pragma once

#include <string>

// Numbers in the command-line tools' JSON output: the shortest decimal text that
// reads back as the same double (0.1 stays "0.1", 1e20 becomes "1e+20"); null for
// infinities and not-a-number, which JSON cannot hold.
void AppendJsonNumber(std::string& out, double value);
std::string JsonNumber(double value);
