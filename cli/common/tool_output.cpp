#include "tool_output.h"

#include <unistd.h>
#include <cstdlib>
#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "exit_status.h"

int EmitOutput(OutputBytes& out, std::ostream& err, std::string_view program, std::string_view text,
               int status) {
    std::string error;
    if (out.Write(text, error) && out.Flush(error)) return status;
    err << program << ": cannot write the results: " << error << '\n';
    return kExitFailure;
}

int ReportOutOfMemory(const char* program) {
    // A stream could ask for a buffer; the plain write asks for nothing.
    const std::string_view parts[] = {program, ": not enough memory to run\n"};
    for (const std::string_view part : parts) {
        std::size_t written = 0;
        while (written < part.size()) {
            const ssize_t n = ::write(2, part.data() + written, part.size() - written);
            if (n <= 0) return kExitFailure;
            written += static_cast<std::size_t>(n);
        }
    }
    return kExitFailure;
}

namespace {

const char* g_program = "";
std::terminate_handler g_previousHandler = nullptr;

// Whether the program ends for want of memory: an exception that could not be
// made (single-threaded tools end without an active exception only so), or a
// std::bad_alloc that nothing caught, as one from a static initializer.
bool EndsForWantOfMemory() {
    const std::exception_ptr active = std::current_exception();
    if (!active) return true;
    try {
        std::rethrow_exception(active);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

[[noreturn]] void EndOnTermination() {
    if (EndsForWantOfMemory()) {
        ReportOutOfMemory(g_program);
        std::_Exit(kExitFailure);
    }
    if (g_previousHandler != nullptr) g_previousHandler();
    std::abort();
}

}  // namespace

void ReportOutOfMemoryAtTermination(const char* program) {
    g_program = program;
    g_previousHandler = std::set_terminate(EndOnTermination);
}
