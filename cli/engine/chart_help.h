#pragma once

#include <string>

// The part of lohmira-engine's help about the ministry's flow charts: how a line
// chooses a chart, the variants of each year with the months they serve, every
// chart input with its type and the years that have it, and the outputs.
std::string ChartHelpText();
