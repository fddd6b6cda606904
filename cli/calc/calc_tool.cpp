#include "calc_tool.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "calc_explain.h"
#include "calc_help.h"
#include "calc_lines.h"
#include "calc_options.h"
#include "calc_report.h"
#include "calc_request.h"
#include "command_line.h"
#include "exit_status.h"
#include "json_string.h"
#include "line_loop.h"
#include "option_notes.h"
#include "request_reading.h"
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

// The values a switch or flag may be given as "--explain=VALUE": on or off.
constexpr std::string_view kOnValues[] = {"true", "yes", "1"};
constexpr std::string_view kOffValues[] = {"false", "no", "0"};

bool IsOneOf(std::string_view value, std::span<const std::string_view> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// "--explain=maybe": a switch or flag turns on or off, by true, yes or 1 and by
// false, no or 0; any other value is refused rather than read as on.
std::optional<std::string> SwitchWithOtherValue(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        for (const CalcOption& option : CalcOptions()) {
            if (option.kind != CalcOptionKind::Switch && option.kind != CalcOptionKind::Flag) continue;
            const std::string spelled =
                SpellOption(std::string(option.name), OptionSpelling::CommandLine) + "=";
            if (!arg.starts_with(spelled)) continue;
            const std::string_view value = std::string_view(arg).substr(spelled.size());
            if (IsOneOf(value, kOnValues) || IsOneOf(value, kOffValues)) continue;
            return spelled.substr(0, spelled.size() - 1) +
                   " is on when given alone or as =true, =yes or =1, and off as =false, =no or =0; not " +
                   QuotedInput(value);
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
    CommandLine commandLine("", kProgram);
    // One place for each option, by its position in the table: the value given,
    // the parser's record of it, and a flag's or switch's state.
    const std::span<const CalcOption> calcOptions = CalcOptions();
    std::vector<std::string> given(calcOptions.size());
    std::vector<std::optional<std::size_t>> parsed(calcOptions.size());
    const std::unique_ptr<bool[]> flags(new bool[calcOptions.size()]());
    for (std::size_t i = 0; i < calcOptions.size(); ++i) {
        const CalcOption& option = calcOptions[i];
        if (option.kind == CalcOptionKind::JsonKey) continue;
        const std::string spelled = SpellOption(std::string(option.name), OptionSpelling::CommandLine);
        if (option.kind == CalcOptionKind::Flag || option.kind == CalcOptionKind::Switch) {
            // "--explain=false" turns it off; given twice, the last counts.
            parsed[i] = commandLine.AddFlag(spelled, flags[i]);
            continue;
        }
        // An option given twice takes its last value, so a script can override a default.
        parsed[i] = commandLine.AddOption(spelled, given[i]);
    }
    const auto position = [calcOptions](std::string_view name) {
        return static_cast<std::size_t>(FindCalcOption(name) - calcOptions.data());
    };
    const auto flag = [&](std::string_view name) { return flags[position(name)]; };
    // A setting's value: as given, or its default.
    const auto setting = [&](std::string_view name) {
        const std::size_t i = position(name);
        return commandLine.Given(*parsed[i]) > 0 ? given[i] : std::string(DefaultText(name));
    };

    std::optional<std::string> message = OptionWithoutValue(args);
    if (!message) message = SwitchWithOtherValue(args);
    if (message) {
        err << kProgram << ": " << *message << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }
    switch (commandLine.Parse(args)) {
    case CommandLine::Outcome::Parsed: break;
    case CommandLine::Outcome::HelpAsked: return Emit(out, err, CalcToolHelp(), 0);
    case CommandLine::Outcome::Refused:
        err << kProgram << ": " << commandLine.Message() << "\nRun " << kProgram
            << " --help for the options.\n";
        return kExitUsage;
    }

    // The outputs exclude one another when they are on; one turned off by "=false" is not given.
    const bool compare = flag("compare");
    const bool explain = flag("explain");
    const bool json = flag("json");
    const bool jsonLines = flag("jsonl");
    const std::pair<const char*, const char*> exclusive[] = {
        {"compare", "json"}, {"compare", "jsonl"}, {"json", "jsonl"}};
    for (const auto& [one, other] : exclusive) {
        if (flag(one) && flag(other)) {
            err << kProgram << ": " << SpellOption(one, OptionSpelling::CommandLine) << " excludes "
                << SpellOption(other, OptionSpelling::CommandLine) << "\nRun " << kProgram
                << " --help for the options.\n";
            return kExitUsage;
        }
    }

    CalcGivenValues texts;
    for (std::size_t i = 0; i < calcOptions.size(); ++i) {
        if (!parsed[i] || commandLine.Given(*parsed[i]) == 0) continue;
        const std::string name(calcOptions[i].name);
        if (calcOptions[i].kind == CalcOptionKind::Value) texts[name] = GivenText(given[i]);
        if (calcOptions[i].kind == CalcOptionKind::Switch) {
            // As a line of --jsonl would give it: "--east-pension-ceiling=false" is false.
            GivenValue value;
            value.kind = JsonKind::Boolean;
            value.truth = flags[i];
            value.text = value.truth ? "true" : "false";
            texts[name] = value;
        }
    }
    std::string boundError;
    const std::optional<std::size_t> maxLineBytes = ReadMaxLineBytes(setting("max_line_bytes"), boundError);
    if (!maxLineBytes) {
        err << kProgram << ": " << boundError << "\nRun " << kProgram << " --help for the options.\n";
        return kExitUsage;
    }

    const std::string view = setting("view");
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
    WriteWarnings(err, reading.warnings, "");
    const SeveranceReading read = ReadRequest(*reading.request, clock);
    for (const ReadingNote& note : read.notes) {
        WriteWarnings(err, {DescribeNote(note, OptionSpelling::CommandLine)}, "");
    }
    if (!read.input) {
        err << kProgram << ": " << RefusedReading(read, *reading.request, OptionSpelling::CommandLine)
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
