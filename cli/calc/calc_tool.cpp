#include "calc_tool.h"

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <ostream>

#include "calc_explain.h"
#include "calc_help.h"
#include "calc_lines.h"
#include "calc_options.h"
#include "calc_report.h"
#include "calc_request.h"
#include "exit_status.h"
#include "line_loop.h"
#include "option_notes.h"
#include "tool_output.h"

namespace {

constexpr const char* kProgram = "lohmira-calc";
constexpr int kExitUsage = kExitFailure;

// The two views: the taxes after the assessment, or what the employer withholds.
constexpr std::string_view kEstimateView = "estimate";
constexpr std::string_view kWithholdingView = "withholding";

void WriteWarnings(std::ostream& err, const std::vector<std::string>& warnings, const std::string& prefix) {
    for (const std::string& warning : warnings) {
        err << kProgram << ": warning: " << prefix << warning << '\n';
    }
}

// "--wage needs a value" for an option that takes a value but is given none:
// "--wage=", "--wage ''", or "--wage" last or followed by another option. Without this check
// the parser would take the next option as the value, or report something else.
std::optional<std::string> OptionWithoutValue(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") break;
        for (const CalcOption& option : CalcOptions()) {
            if (option.kind != CalcOptionKind::Value && option.kind != CalcOptionKind::Setting) continue;
            const std::string spelled = SpellOption(std::string(option.name), OptionSpelling::CommandLine);
            // An empty value ("--wage ''", as an unset shell variable gives it) is no value either.
            const bool empty = args[i] == spelled + "=" ||
                               (args[i] == spelled && i + 1 < args.size() && args[i + 1].empty());
            const bool missing =
                args[i] == spelled && (i + 1 == args.size() || args[i + 1].starts_with("--"));
            if (empty || missing) return spelled + " needs a value";
        }
    }
    return std::nullopt;
}

// Hands the whole output on; a failure to write is a failure of the run.
int Emit(OutputBytes& out, std::ostream& err, std::string_view text, int status) {
    return EmitOutput(out, err, kProgram, text, status);
}

}  // namespace

int RunCalcTool(const std::vector<std::string>& args, InputBytes& in, OutputBytes& out, std::ostream& err,
                const IClock& clock, char decimalSeparator, Language language) {
    CLI::App app{"", kProgram};
    std::map<std::string, std::string> given;
    std::map<std::string, CLI::Option*> options;
    std::map<std::string, bool> flags;
    for (const CalcOption& option : CalcOptions()) {
        const std::string name(option.name);
        const std::string spelled = SpellOption(name, OptionSpelling::CommandLine);
        if (option.kind == CalcOptionKind::JsonKey) continue;
        if (option.kind == CalcOptionKind::Flag || option.kind == CalcOptionKind::Switch) {
            options[name] = app.add_flag(spelled, flags[name]);
            continue;
        }
        // An option given twice takes its last value, so a script can override a default.
        options[name] =
            app.add_option(spelled, given[name])->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    options["compare"]->excludes(options["json"]);
    options["compare"]->excludes(options["jsonl"]);
    options["json"]->excludes(options["jsonl"]);
    const bool& compare = flags["compare"];
    const bool& explain = flags["explain"];
    const bool& json = flags["json"];
    const bool& jsonLines = flags["jsonl"];

    if (const std::optional<std::string> message = OptionWithoutValue(args)) {
        err << kProgram << ": " << *message << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return Emit(out, err, CalcToolHelp(), 0);
    } catch (const CLI::ParseError& e) {
        err << kProgram << ": " << e.what() << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }

    CalcGivenValues texts;
    for (const auto& [name, option] : options) {
        if (option->count() == 0) continue;
        const CalcOptionKind kind = FindCalcOption(name)->kind;
        if (kind == CalcOptionKind::Value) texts[name] = GivenText(given[name]);
        if (kind == CalcOptionKind::Switch) {
            GivenValue on;
            on.kind = JsonKind::Boolean;
            on.text = "true";
            on.truth = true;
            texts[name] = on;
        }
    }
    std::string boundError;
    const std::optional<std::size_t> maxLineBytes =
        ReadMaxLineBytes(options["max_line_bytes"]->count() > 0 ? given["max_line_bytes"]
                                                                : std::string(DefaultText("max_line_bytes")),
                         boundError);
    if (!maxLineBytes) {
        err << kProgram << ": " << boundError << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }

    const std::string view = options["view"]->count() > 0 ? given["view"] : std::string(DefaultText("view"));
    if (view != kEstimateView && view != kWithholdingView) {
        err << kProgram << ": --view must be " << kEstimateView << " or " << kWithholdingView << ", not "
            << QuotedInput(view) << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }
    const bool withholding = view == kWithholdingView;

    CalcReading reading = ReadCalcOptions(texts, OptionSpelling::CommandLine, !jsonLines);
    if (!reading.request) {
        err << kProgram << ": " << reading.error << '\n';
        return kExitUsage;
    }
    if (jsonLines) {
        // The lines are read with the command line's options as defaults; they warn for themselves.
        return RunCalcLines(in, out, err, texts, clock, decimalSeparator, explain, *maxLineBytes,
                            withholding);
    }
    const SeveranceReading read = ReadRequest(*reading.request, clock);
    for (const ReadingNote& note : read.notes) {
        WriteWarnings(err, {DescribeNote(note, OptionSpelling::CommandLine)}, "");
    }
    if (!read.input) {
        err << kProgram << ": "
            << IncompleteBirthDate(reading.request->entries.birthDate.value_or(""),
                                   OptionSpelling::CommandLine)
            << '\n';
        return kExitUsage;
    }

    if (compare) {
        SeveranceInput fifth = *read.input;
        fifth.fullTaxation = false;
        SeveranceInput full = *read.input;
        full.fullTaxation = true;
        // The withholding does not depend on the method.
        const CalcOutcome onFifth = ComputeOutcome(fifth, true);
        const SeveranceResult onFull = CalcSeverance(full);
        std::string text;
        if (explain) {
            text += ExplainLines(fifth, onFifth.result, decimalSeparator, language) + '\n';
            text += ExplainLines(full, onFull, decimalSeparator, language) + '\n';
            if (onFifth.withholding) {
                text += ExplainWithholding(fifth, onFifth.result, *onFifth.withholding, decimalSeparator,
                                           language) +
                        '\n';
            }
        }
        text += CompareLines(*read.input, onFifth.result, onFull, onFifth.withholding, decimalSeparator,
                             language);
        return Emit(out, err, text, 0);
    }
    const CalcOutcome outcome = ComputeOutcome(*read.input, withholding);
    if (json) return Emit(out, err, OutcomeJson(outcome, decimalSeparator, explain) + '\n', 0);
    if (withholding && !outcome.withholding) {
        err << kProgram << ": --view withholding: the employer's withholding is computed by the flow chart "
            << "of the year, and there is none for " << outcome.result.year << " (only from 2006 on)\n";
        return kExitLineErrors;
    }
    std::string text;
    if (explain) text += ExplainLines(outcome.input, outcome.result, decimalSeparator, language) + '\n';
    if (withholding) {
        if (explain) {
            text += ExplainWithholding(outcome.input, outcome.result, *outcome.withholding, decimalSeparator,
                                       language) +
                    '\n';
        }
        text +=
            WithholdingLines(outcome.input, outcome.result, *outcome.withholding, decimalSeparator, language);
    } else {
        text += ResultLines(outcome.result, decimalSeparator, language);
    }
    return Emit(out, err, text, 0);
}
