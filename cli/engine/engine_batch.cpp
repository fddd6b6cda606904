#include "engine_batch.h"

#include <optional>
#include <span>
#include <variant>

#include "chart_request.h"
#include "chart_results.h"
#include "chart_selection.h"
#include "engine_input_fields.h"
#include "engine_request.h"
#include "engine_results.h"
#include "error_line.h"
#include "json_line.h"
#include "line_loop.h"

EngineLineAnswerer::EngineLineAnswerer()
    : m_reader(std::make_unique<JsonLineReader>()), m_chartReader(std::make_unique<ChartRequestReader>()) {}
EngineLineAnswerer::~EngineLineAnswerer() = default;

namespace {

const JsonValue kYear2002{JsonKind::Number, "2002", 2002.0, false};

// A line whose rules cannot be chosen names its unknown fields first, as the
// tariff's reader always has: a misspelt name is the likelier fault.
std::optional<InputError> UnknownNameFirst(std::span<const JsonField> fields) {
    for (const JsonField& field : fields) {
        if (ChoosesRules(field.key) || FindInputField(field.key) != nullptr || IsChartInputName(field.key))
            continue;
        const std::variant<CSteuerBerechnung, InputError> unknown = EngineFromFields(std::span(&field, 1));
        if (const auto* error = std::get_if<InputError>(&unknown)) return *error;
    }
    return std::nullopt;
}

}  // namespace

bool EngineLineAnswerer::Answer(std::string_view line, std::uint64_t lineNumber, std::string& out,
                                std::size_t readableAfter) {
    std::string error;
    if (!m_reader->Read(line, readableAfter, error)) {
        AppendErrorLine(out, lineNumber, error);
        return false;
    }
    const std::vector<JsonField>& fields = m_reader->Fields();
    const LineRoute route = RouteLine(fields);
    if (const auto* refused = std::get_if<InputError>(&route)) {
        AppendErrorLine(out, lineNumber, UnknownNameFirst(fields).value_or(*refused).message);
        return false;
    }
    if (const auto* chart = std::get_if<ChartRoute>(&route))
        return AnswerByChart(*chart->chart, lineNumber, out);
    return AnswerByTariff(std::get<TariffRoute>(route), lineNumber, out);
}

bool EngineLineAnswerer::AnswerByChart(const charts::ChartInfo& chart, std::uint64_t lineNumber,
                                       std::string& out) {
    if (std::optional<InputError> refused = m_chartReader->Read(chart, m_reader->Fields(), m_chartInput)) {
        AppendErrorLine(out, lineNumber, refused->message);
        return false;
    }
    charts::ChartOutput results{};
    try {
        chart.run(m_chartInput, results);
    } catch (const std::exception& error) {
        // Inside the checked ranges no chart gets here; the line is refused rather
        // than answered with a number the chart did not compute.
        AppendErrorLine(
            out, lineNumber,
            "the chart " + std::string(chart.variant) + " cannot compute this line: " + error.what());
        return false;
    }
    AppendChartResultLine(out, chart, results);
    return true;
}

bool EngineLineAnswerer::AnswerByTariff(TariffRoute tariff, std::uint64_t lineNumber, std::string& out) {
    // The tariff reads its own fields: Rules has done its work, and 2003 is
    // computed with the rules of 2002.
    m_tariffFields.clear();
    for (const JsonField& field : m_reader->Fields()) {
        if (field.key == kRulesField) continue;  // the tariff reads Year itself
        m_tariffFields.push_back(field);
        if (field.key == kYearField && tariff.year != field.value.number)
            m_tariffFields.back().value = kYear2002;
    }
    std::variant<CSteuerBerechnung, InputError> request = EngineFromFields(m_tariffFields);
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
    return AnswerLines(
        in, out, diagnostics, "lohmira-engine",
        [&](std::string_view line, std::uint64_t lineNumber, std::string& answer) {
            return answerer.Answer(line, lineNumber, answer, kLinePadding);
        },
        maxLineBytes);
}
