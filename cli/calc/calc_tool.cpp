#include "calc_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "calc_explain.h"
#include "calc_help.h"
#include "calc_notes.h"
#include "calc_options.h"
#include "calc_report.h"
#include "calc_request.h"

namespace {

constexpr const char* kProgram = "lohmira-calc";
constexpr int kExitUsage = 2;
constexpr int kExitBadLines = 1;

void WriteWarnings(std::ostream& err, const std::vector<std::string>& warnings,
                   const std::string& prefix) {
    for (const std::string& warning : warnings) {
        err << kProgram << ": warning: " << prefix << warning << '\n';
    }
}

// The text of a JSON value that stands for an option: strings as they are,
// numbers as written in the shortest form that reads back the same.
bool OptionText(const nlohmann::json& value, std::string& text) {
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
        text = std::to_string(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        text = std::to_string(value.get<std::int64_t>());
    } else if (value.is_number_float()) {
        text = JsonNumber(value.get<double>());
    } else {
        return false;
    }
    return true;
}

std::string JsonErrorMessage(const nlohmann::json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, ...": keep what follows the tag.
    std::string message = e.what();
    if (message.rfind("[json.exception.", 0) == 0) {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

// One line of --jsonl: its object's keys over the command line's options.
std::string ComputeLine(const std::string& line, const CalcOptionTexts& defaults,
                        const IClock& clock, char decimalSeparator, bool explain,
                        std::vector<std::string>& warnings) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(line);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("not JSON: " + JsonErrorMessage(e));
    }
    if (!object.is_object()) throw std::runtime_error("not a JSON object");
    CalcOptionTexts texts = defaults;
    for (const auto& [key, value] : object.items()) {
        std::string text;
        if (!OptionText(value, text)) {
            throw std::runtime_error(key + " must be a string or a number");
        }
        texts[key] = text;
    }
    const CalcReading reading = ReadCalcOptions(texts, OptionSpelling::JsonKey);
    if (!reading.request) throw std::runtime_error(reading.error);
    const SeveranceReading read = ReadRequest(*reading.request, clock);
    for (const ReadingNote& note : read.notes) {
        warnings.push_back(DescribeNote(note, OptionSpelling::JsonKey));
    }
    if (!read.input) {
        throw std::runtime_error(
            IncompleteBirthDate(reading.request->entries.birthDate, OptionSpelling::JsonKey));
    }
    return OutcomeJson(CalcOutcome{*read.input, CalcSeverance(*read.input)}, decimalSeparator,
                       explain);
}

int RunJsonLines(std::istream& in, std::ostream& out, std::ostream& err,
                 const CalcOptionTexts& defaults, const IClock& clock, char decimalSeparator,
                 bool explain) {
    int status = 0;
    long number = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++number;
        if (std::all_of(line.begin(), line.end(),
                        [](char c) { return c == ' ' || c == '\t' || c == '\r'; })) {
            continue;
        }
        std::vector<std::string> warnings;
        try {
            out << ComputeLine(line, defaults, clock, decimalSeparator, explain, warnings) << '\n';
        } catch (const std::exception& e) {
            out << LineErrorJson(number, e.what()) << '\n';
            status = kExitBadLines;
        }
        WriteWarnings(err, warnings, "line " + std::to_string(number) + ": ");
    }
    return status;
}

}  // namespace

int RunCalcTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, const IClock& clock, char decimalSeparator) {
    CLI::App app{"", kProgram};
    std::map<std::string, std::string> given;
    std::map<std::string, CLI::Option*> options;
    std::map<std::string, bool> flags;
    for (const CalcOption& option : CalcOptions()) {
        const std::string name(option.name);
        const std::string spelled = SpellOption(name, OptionSpelling::CommandLine);
        if (option.kind == CalcOptionKind::Flag) {
            options[name] = app.add_flag(spelled, flags[name]);
            continue;
        }
        // An option given twice takes its last value, so a script can override a default.
        options[name] = app.add_option(spelled, given[name])
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    options["compare"]->excludes(options["json"]);
    options["compare"]->excludes(options["jsonl"]);
    options["json"]->excludes(options["jsonl"]);
    const bool& compare = flags["compare"];
    const bool& explain = flags["explain"];
    const bool& json = flags["json"];
    const bool& jsonLines = flags["jsonl"];

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << CalcToolHelp();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << kProgram << ": " << e.what() << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }

    CalcOptionTexts texts;
    for (const auto& [name, option] : options) {
        if (option->count() > 0 && flags.count(name) == 0) texts[name] = given[name];
    }

    CalcReading reading = ReadCalcOptions(texts, OptionSpelling::CommandLine, !jsonLines);
    if (!reading.request) {
        err << kProgram << ": " << reading.error << '\n';
        return kExitUsage;
    }
    if (jsonLines) {
        // The lines are read with the command line's options as defaults; they warn for themselves.
        return RunJsonLines(in, out, err, texts, clock, decimalSeparator, explain);
    }
    const SeveranceReading read = ReadRequest(*reading.request, clock);
    for (const ReadingNote& note : read.notes) {
        WriteWarnings(err, {DescribeNote(note, OptionSpelling::CommandLine)}, "");
    }
    if (!read.input) {
        err << kProgram << ": "
            << IncompleteBirthDate(reading.request->entries.birthDate, OptionSpelling::CommandLine)
            << '\n';
        return kExitUsage;
    }

    if (compare) {
        SeveranceInput fifth = *read.input;
        fifth.fullTaxation = false;
        SeveranceInput full = *read.input;
        full.fullTaxation = true;
        const SeveranceResult onFifth = CalcSeverance(fifth);
        const SeveranceResult onFull = CalcSeverance(full);
        if (explain) {
            out << ExplainLines(fifth, onFifth, decimalSeparator) << '\n'
                << ExplainLines(full, onFull, decimalSeparator) << '\n';
        }
        out << CompareLines(onFifth, onFull, decimalSeparator);
        return 0;
    }
    const CalcOutcome outcome{*read.input, CalcSeverance(*read.input)};
    if (json) {
        out << OutcomeJson(outcome, decimalSeparator, explain) << '\n';
    } else {
        if (explain) out << ExplainLines(outcome.input, outcome.result, decimalSeparator) << '\n';
        out << ResultLines(outcome.result, decimalSeparator);
    }
    return 0;
}
