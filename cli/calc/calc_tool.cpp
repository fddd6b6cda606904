#include "calc_tool.h"

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <ostream>

#include "calc_lines.h"
#include "calc_notes.h"
#include "calc_report.h"
#include "calc_request.h"
#include "exit_status.h"

namespace {

constexpr const char* kProgram = "lohmira-calc";
constexpr int kExitUsage = kExitFailure;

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

// "--wage needs a value" for an option that takes a value but is given none:
// "--wage=" or "--wage" last or followed by another option. Without this check
// the parser would take the next option as the value, or report something else.
std::optional<std::string> OptionWithoutValue(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") break;
        for (const OptionHelp& option : kOptionHelp) {
            const std::string spelled = SpellOption(option.name, OptionSpelling::CommandLine);
            const bool empty = args[i] == spelled + "=";
            const bool missing = args[i] == spelled && (i + 1 == args.size() || args[i + 1].starts_with("--"));
            if (empty || missing) return spelled + " needs a value";
        }
    }
    return std::nullopt;
}

// Hands the whole output on; a failure to write is a failure of the run.
int Emit(OutputBytes& out, std::ostream& err, std::string_view text, int status) {
    std::string error;
    if (out.Write(text, error) && out.Flush(error)) return status;
    err << kProgram << ": cannot write the results: " << error << '\n';
    return kExitFailure;
}

}  // namespace

int RunCalcTool(const std::vector<std::string>& args, InputBytes& in, OutputBytes& out,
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

    if (const std::optional<std::string> message = OptionWithoutValue(args)) {
        err << kProgram << ": " << *message << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return Emit(out, err, app.help(), 0);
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
        return RunCalcLines(in, out, err, texts, clock, decimalSeparator);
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
        return Emit(out, err, CompareLines(CalcSeverance(fifth), CalcSeverance(full), decimalSeparator), 0);
    }
    const CalcOutcome outcome{*read.input, CalcSeverance(*read.input)};
    if (json) return Emit(out, err, OutcomeJson(outcome, decimalSeparator) + '\n', 0);
    return Emit(out, err, ResultLines(outcome.result, decimalSeparator), 0);
}
