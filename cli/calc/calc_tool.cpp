#include "calc_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "calc_notes.h"
#include "calc_report.h"
#include "calc_request.h"

namespace {

constexpr const char* kProgram = "lohmira-calc";
constexpr int kExitUsage = 2;
constexpr int kExitBadLines = 1;

struct OptionHelp {
    const char* name;
    const char* value;
    const char* help;
};

// In the order of CalcOptionNames().
const OptionHelp kOptionHelp[] = {
    {"year", "YYYY", "year of calculation: 2002, 2003, 2004, 2005 or 2006 (default 2006)"},
    {"wage", "EUR", "annual gross wage in EUR, as typed in the dialog: \"45000,50\" (default 0)"},
    {"severance", "EUR", "gross severance in EUR (default 0)"},
    {"service_years", "YEARS", "years of service with the employer (default none)"},
    {"tax_class", "CLASS", "tax class I, II, III, IV, V or VI (default I)"},
    {"church", "RATE", "church tax: none, 8 or 9 (also keine, 8%, 9%; default none)"},
    {"social_insurance", "YES|NO",
     "liable to social insurance: yes or no (also ja, nein; default no)"},
    {"birth", "TT.MM.JJJJ", "birth date TT.MM.JJJJ (needed)"},
    {"allowances", "EUR", "further allowances and losses in EUR (default none)"},
    {"method", "fifth|full", "fifth (one-fifth rule) or full (full taxation) (default fifth)"},
    {"today", "YYYY-MM-DD", "the date of calculation YYYY-MM-DD (default: today's local date)"},
};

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
                        const IClock& clock, char decimalSeparator,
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
    return OutcomeJson(CalcOutcome{*read.input, CalcSeverance(*read.input)}, decimalSeparator);
}

int RunJsonLines(std::istream& in, std::ostream& out, std::ostream& err,
                 const CalcOptionTexts& defaults, const IClock& clock, char decimalSeparator) {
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
            out << ComputeLine(line, defaults, clock, decimalSeparator, warnings) << '\n';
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
    CLI::App app{
        "Wage tax, solidarity surcharge and church tax on a severance payment (2002 to 2006), "
        "and the net severance, as the calculator's dialog computes them.",
        kProgram};
    app.get_formatter()->column_width(34);
    app.footer(
        "Amounts are read as the dialog reads them: a comma or a point is the decimal mark, "
        "so write 45000,50 or 45000.50; in 45.000,50 only 45.000 counts (a warning says so).\n"
        "Exit status: 0 done, 1 some --jsonl lines could not be computed, 2 wrong command line.");

    std::map<std::string, std::string> given;
    std::map<std::string, CLI::Option*> options;
    for (const OptionHelp& option : kOptionHelp) {
        // An option given twice takes its last value, so a script can override a default.
        options[option.name] = app.add_option(SpellOption(option.name, OptionSpelling::CommandLine),
                                              given[option.name], option.help)
                                   ->type_name(option.value)
                                   ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    bool compare = false;
    bool json = false;
    bool jsonLines = false;
    CLI::Option* compareFlag = app.add_flag(
        "--compare", compare, "both methods side by side, and what the one-fifth rule saves");
    CLI::Option* jsonFlag =
        app.add_flag("--json", json, "the inputs as read and the results as one JSON object");
    CLI::Option* jsonLinesFlag = app.add_flag(
        "--jsonl", jsonLines,
        "read one JSON object per line from standard input, keys as the options without dashes "
        "(service_years, tax_class, ...); options given here stand for keys a line leaves out; "
        "writes one --json object per line");
    compareFlag->excludes(jsonFlag);
    compareFlag->excludes(jsonLinesFlag);
    jsonFlag->excludes(jsonLinesFlag);

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << kProgram << ": " << e.what() << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }

    CalcOptionTexts texts;
    for (const auto& [name, option] : options) {
        if (option->count() > 0) texts[name] = given[name];
    }

    CalcReading reading = ReadCalcOptions(texts, OptionSpelling::CommandLine, !jsonLines);
    if (!reading.request) {
        err << kProgram << ": " << reading.error << '\n';
        return kExitUsage;
    }
    if (jsonLines) {
        // The lines are read with the command line's options as defaults; they warn for themselves.
        return RunJsonLines(in, out, err, texts, clock, decimalSeparator);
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
        out << CompareLines(CalcSeverance(fifth), CalcSeverance(full), decimalSeparator);
        return 0;
    }
    const CalcOutcome outcome{*read.input, CalcSeverance(*read.input)};
    if (json) {
        out << OutcomeJson(outcome, decimalSeparator) << '\n';
    } else {
        out << ResultLines(outcome.result, decimalSeparator);
    }
    return 0;
}
