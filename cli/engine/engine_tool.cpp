#include "engine_tool.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "command_line.h"
#include "engine_batch.h"
#include "engine_help.h"
#include "exit_status.h"
#include "line_loop.h"
#include "tool_output.h"

namespace {

constexpr const char* kProgram = "lohmira-engine";

}  // namespace

int RunEngineTool(const std::vector<std::string>& args, InputBytes& in, OutputBytes& out, std::ostream& err) {
    CommandLine commandLine(EngineToolDescription(), kProgram);
    commandLine.Footer(EngineToolHelpFooter());
    std::string maxLineText;
    const std::size_t maxLineOption =
        commandLine.AddOption("--max-line-bytes", maxLineText, EngineMaxLineBytesHelp(), "BYTES");
    if (commandLine.Parse(args) != CommandLine::Outcome::Parsed) {
        // --help is output like any answer, so a failure to write it is reported;
        // a bad option gets its message on `err`.
        std::ostringstream help;
        if (commandLine.ReportAsTheParserDoes(help, err) != 0) return kExitFailure;
        return EmitOutput(out, err, kProgram, help.str(), kExitAllComputed);
    }
    std::size_t maxLineBytes = kDefaultMaxLineBytes;
    if (commandLine.Given(maxLineOption) > 0) {
        std::string error;
        const std::optional<std::size_t> bound = ReadMaxLineBytes(maxLineText, error);
        if (!bound) {
            err << kProgram << ": " << error << "\nRun " << kProgram << " --help for the options.\n";
            return kExitFailure;
        }
        maxLineBytes = *bound;
    }
    return RunEngineBatch(in, out, err, maxLineBytes);
}
