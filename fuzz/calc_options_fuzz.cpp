// lohmira-calc's command line, run in-process: the input is split at its NUL
// bytes into arguments, and --jsonl reads two fixed lines. Whatever the
// arguments, the tool ends with a documented exit status and never fails in
// silence: status 0 writes a result or the help, any other status says why on
// standard error or in an error line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "byte_streams.h"
#include "calc_tool.h"
#include "clock.h"

namespace {

// More arguments than any real command line needs; the rest are dropped.
constexpr std::size_t kMostArguments = 64;

std::vector<std::string> Arguments(std::string_view bytes) {
    std::vector<std::string> args;
    while (!bytes.empty() && args.size() < kMostArguments) {
        const std::size_t end = bytes.find('\0');
        args.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return args;
}

[[noreturn]] void Fail(const char* what, int status, const std::string& out, const std::string& err) {
    std::fprintf(stderr, "%s (exit status %d)\nout: %s\nerr: %s\n", what, status, out.c_str(), err.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FixedClock kToday(CalendarDate{2006, 5, 10});
    const std::vector<std::string> args =
        Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    std::istringstream inStream(
        "{\"birth\": \"1.1.1950\", \"year\": 2026, \"wage\": 52000, \"severance\": 90000}\n"
        "{\"year\": 2007, \"wage\": 9999999999, \"severance\": 5000000000, \"service_years\": 14.5}\n");
    std::ostringstream outStream;
    std::ostringstream err;
    StreamInput in(inStream);
    StreamOutput out(outStream);
    const Language language = size % 2 == 0 ? Language::German : Language::English;
    const int status = RunCalcTool(args, in, out, err, kToday, ',', language);
    const std::string written = outStream.str();
    const std::string said = err.str();
    switch (status) {
    case 0:
        if (written.empty()) Fail("a run that succeeded wrote nothing", status, written, said);
        break;
    case 1:
    case 2:
        if (said.empty() && written.find("\"error\"") == std::string::npos) {
            Fail("a run that failed did not say why", status, written, said);
        }
        break;
    default: Fail("an exit status the help does not document", status, written, said);
    }
    return 0;
}
