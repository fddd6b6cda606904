#include "engine_batch.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine_request.h"
#include "engine_results.h"

namespace {

using nlohmann::json;

// Output is handed to the stream in pieces of about this size: one write per
// many lines, and memory stays flat however long the input is.
constexpr std::size_t kOutputChunk = 1 << 16;

// The parser's reason quotes the text it last read, which can be a whole long token.
constexpr std::size_t kMaxQuoted = 160;

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at
// line 1, column 7: "; the line and column within a single input line only confuse,
// so keep the column and the reason.
std::string DescribeUnreadable(const json::exception& error) {
    std::string_view text = error.what();
    if (const auto tag = text.find("] "); text.starts_with("[json.exception.") && tag != std::string_view::npos)
        text.remove_prefix(tag + 2);
    if (const auto* parseError = dynamic_cast<const json::parse_error*>(&error)) {
        if (const auto colon = text.find(": "); text.starts_with("parse error") && colon != std::string_view::npos)
            text.remove_prefix(colon + 2);
        return "not valid JSON at column " + std::to_string(parseError->byte) + ": " +
               Abbreviated(std::string(text), kMaxQuoted);
    }
    return "cannot read the line: " + Abbreviated(std::string(text), kMaxQuoted);
}

// Parses one line; a key given twice at the top level is refused, because
// nlohmann would silently keep the last and a payroll figure would be lost.
std::variant<json, InputError> ParseLine(std::string_view line) {
    std::vector<std::string> topLevelKeys;
    std::string repeatedKey;
    const auto noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == 1) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (std::find(topLevelKeys.begin(), topLevelKeys.end(), key) != topLevelKeys.end()) {
                if (repeatedKey.empty()) repeatedKey = key;
            } else {
                topLevelKeys.push_back(key);
            }
        }
        return true;
    };
    try {
        json parsed = json::parse(line.begin(), line.end(), noteKeys);
        if (!repeatedKey.empty())
            return InputError{"field " + json(repeatedKey).dump(-1, ' ', false, json::error_handler_t::replace) +
                              " is given more than once; give each field once"};
        return parsed;
    } catch (const json::exception& error) {
        return InputError{DescribeUnreadable(error)};
    }
}

// A line of nothing but spaces, tabs and carriage returns gives no output.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Appends the output line for one input line to `out`; false when it is an error line.
bool AppendOutputForLine(std::string& out, std::string_view line, std::uint64_t lineNumber) {
    std::variant<json, InputError> parsed = ParseLine(line);
    if (const auto* error = std::get_if<InputError>(&parsed)) {
        AppendErrorLine(out, lineNumber, error->message);
        return false;
    }
    std::variant<CSteuerBerechnung, InputError> request = EngineFromJson(std::get<json>(parsed));
    if (const auto* error = std::get_if<InputError>(&request)) {
        AppendErrorLine(out, lineNumber, error->message);
        return false;
    }
    auto& engine = std::get<CSteuerBerechnung>(request);
    engine.Berechne();
    AppendResultLine(out, engine.Output);
    return true;
}

}  // namespace

int RunEngineBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics) {
    std::string pending;
    pending.reserve(kOutputChunk + 1024);
    std::string line;
    std::uint64_t lineNumber = 0;
    bool anyRefused = false;

    while (std::getline(in, line)) {
        ++lineNumber;
        if (IsBlankLine(line)) continue;
        if (!AppendOutputForLine(pending, line, lineNumber)) anyRefused = true;
        if (pending.size() >= kOutputChunk) {
            out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
            pending.clear();
            if (!out) break;  // nobody reads the results any more: stop computing
        }
    }
    out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    out.flush();

    if (in.bad()) {
        diagnostics << "lohmira-engine: cannot read the input after line " << lineNumber << "\n";
        return kExitFailure;
    }
    if (!out) {
        diagnostics << "lohmira-engine: cannot write the results\n";
        return kExitFailure;
    }
    return anyRefused ? kExitLineErrors : kExitAllComputed;
}
