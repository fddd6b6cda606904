#pragma once

#include <span>
#include <string>
#include <string_view>

// The text of `lohmira-calc --help`, made from the option table and wrapped at
// 80 columns.
std::string CalcToolHelp();

// The example the help shows. A test runs these arguments through the tool and
// checks that it writes exactly this output, so the help cannot go stale.
std::span<const std::string_view> HelpExampleArgs();
std::span<const std::string_view> HelpExampleOutput();
