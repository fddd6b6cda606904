#pragma once

#include <span>
#include <string>
#include <string_view>

// The texts of `lohmira-engine --help`.

// One paragraph: what the tool does.
std::string EngineToolDescription();

// The help of --max-line-bytes, for the option list.
std::string EngineMaxLineBytesHelp();

// Everything after the option list: input fields, output, errors, exit status, example.
std::string EngineToolHelpFooter();

// The example the help shows. A test runs the input through the tool and checks
// that it gives exactly this output and exit status, so the help cannot go stale.
std::span<const std::string_view> HelpExampleInput();
std::span<const std::string_view> HelpExampleOutput();
inline constexpr int kHelpExampleExitStatus = 1;
