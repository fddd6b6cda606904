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
    FileDescriptorInput in(0);
    FileDescriptorOutput out(1);
    return RunEngineBatch(in, out, std::cerr);
}
