#include "tool_output.h"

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
