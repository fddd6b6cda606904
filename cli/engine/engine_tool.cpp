#include "engine_tool.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine_batch.h"
#include "engine_help.h"
#include "exit_status.h"
#include "line_loop.h"
#include "tool_output.h"

namespace {

constexpr const char* kProgram = "lohmira-engine";

}  // namespace

int RunEngineTool(const std::vector<std::string>& args, InputBytes& in, OutputBytes& out, std::ostream& err) {
    CLI::App app{EngineToolDescription(), kProgram};
    app.footer(EngineToolHelpFooter());
    std::string maxLineText;
    const CLI::Option* maxLineOption =
        app.add_option("--max-line-bytes", maxLineText, EngineMaxLineBytesHelp())->option_text("BYTES");
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // --help is output like any answer, so a failure to write it is reported;
        // a bad option gets its message on `err`.
        std::ostringstream help;
        if (app.exit(error, help, err) != 0) return kExitFailure;
        return EmitOutput(out, err, kProgram, help.str(), kExitAllComputed);
    }
    std::size_t maxLineBytes = kDefaultMaxLineBytes;
    if (maxLineOption->count() > 0) {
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
