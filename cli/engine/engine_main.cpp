// lohmira-engine: the wage-tax engine as a batch tool, JSON lines in and out.
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine_batch.h"
#include "engine_help.h"

int main(int argc, char** argv) {
    CLI::App app{EngineToolDescription(), "lohmira-engine"};
    app.footer(EngineToolHelpFooter());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help ends here with status 0; a bad option gets its message and status 2.
        return app.exit(error) == 0 ? kExitAllComputed : kExitFailure;
    }

    // Large inputs: no synchronisation with C stdio and no flush of the output before each read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return RunEngineBatch(std::cin, std::cout, std::cerr);
}
