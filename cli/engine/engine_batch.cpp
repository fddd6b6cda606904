#include "engine_batch.h"

#include <variant>

#include "engine_request.h"
#include "engine_results.h"
#include "error_line.h"
#include "json_line.h"
#include "line_loop.h"

EngineLineAnswerer::EngineLineAnswerer() : m_reader(std::make_unique<JsonLineReader>()) {}
EngineLineAnswerer::~EngineLineAnswerer() = default;

bool EngineLineAnswerer::Answer(std::string_view line, std::uint64_t lineNumber, std::string& out,
                                std::size_t readableAfter) {
    std::string error;
    if (!m_reader->Read(line, readableAfter, error)) {
        AppendErrorLine(out, lineNumber, error);
        return false;
    }
    std::variant<CSteuerBerechnung, InputError> request = EngineFromFields(m_reader->Fields());
    if (const auto* refused = std::get_if<InputError>(&request)) {
        AppendErrorLine(out, lineNumber, refused->message);
        return false;
    }
    auto& engine = std::get<CSteuerBerechnung>(request);
    engine.Berechne();
    AppendResultLine(out, engine.Output);
    return true;
}

std::string EngineOutputLine(std::string_view line, std::uint64_t lineNumber) {
    std::string out;
    EngineLineAnswerer().Answer(line, lineNumber, out);
    return out;
}

int RunEngineBatch(InputBytes& in, OutputBytes& out, std::ostream& diagnostics, std::size_t maxLineBytes) {
    EngineLineAnswerer answerer;
    return AnswerLines(in, out, diagnostics, "lohmira-engine",
                       [&](std::string_view line, std::uint64_t lineNumber, std::string& answer) {
                           return answerer.Answer(line, lineNumber, answer, kLinePadding);
                       },
                       maxLineBytes);
}
