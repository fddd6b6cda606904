#include "calc_options.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using K = CalcOptionKind;

// The tool's own options, after the inputs: what is shown and how it runs.
constexpr CalcOption kToolOptions[] = {
    {"view", K::Setting, "estimate|withholding",
     "what is shown: estimate, the taxes on the severance after the income-tax assessment by the "
     "chosen method; or withholding, what the employer withholds on it at payout by the flow chart "
     "of the year (from 2006 on; until 2024 by the one-fifth rule, at most the tax in full, from "
     "2025 in full) and what the income-tax return will give back or cost. For 2002 to 2005 there "
     "is no withholding view: an error (exit status 1); --json and --jsonl then write "
     "\"withholding\": null",
     "estimate", "", nullptr, ""},
    {"compare", K::Flag, "",
     "both methods side by side, and what the one-fifth rule saves or costs; from 2006 also the "
     "employer's withholding beside them and what the income-tax return gives back or costs by "
     "each method",
     "", "", nullptr, ""},
    {"explain", K::Flag, "",
     "the computation step by step, in German, with the tariff or flow chart that computed it; "
     "with --json or --jsonl, the runs as \"runs\"",
     "", "", nullptr, ""},
    {"json", K::Flag, "",
     "one JSON object: the inputs as read, age, age date, tax-free part, taxable severance and "
     "the results",
     "", "", nullptr, ""},
    {"jsonl", K::Flag, "",
     "read one JSON object per line from standard input, keys as the options without dashes "
     "(service_years, tax_class, ...) or as the output's \"inputs\" writes them; options given "
     "here stand for keys a line leaves out; writes one --json object per line",
     "", "", nullptr, ""},
    {"max_line_bytes", K::Setting, "BYTES",
     "with --jsonl: the longest input line in bytes; a longer line gets an error line, and the "
     "lines after it are still answered",
     "67108864", "", nullptr, ""},
};

// The inputs' options, as the input table describes them; their defaults are the
// dialog's choices at its first start, and for the inputs the dialog does not
// ask, what is right for most employees.
std::vector<CalcOption> AllOptions() {
    std::vector<CalcOption> options;
    for (const InputDescriptor& input : kInputTable) {
        const CalcOptionKind kind = input.kind == InputKind::Flag ? K::Switch : K::Value;
        options.push_back({input.name, kind, input.placeholder, input.help, input.defaultText,
                           input.defaultHelp, input.list, "", &input});
    }
    for (const InputDescriptor& input : kInputTable) {
        for (const std::string_view key : input.otherKeys) {
            options.push_back({key, K::JsonKey, "", "", "", "", nullptr, input.name, &input});
        }
    }
    options.insert(options.end(), std::begin(kToolOptions), std::end(kToolOptions));
    return options;
}

}  // namespace

std::span<const CalcOption> CalcOptions() {
    static const std::vector<CalcOption> options = AllOptions();
    return options;
}

const CalcOption* FindCalcOption(std::string_view name) {
    const std::span<const CalcOption> options = CalcOptions();
    const auto it = std::find_if(options.begin(), options.end(),
                                 [name](const CalcOption& option) { return option.name == name; });
    return it == options.end() ? nullptr : &*it;
}

std::string_view DefaultText(std::string_view name) {
    const CalcOption* option = FindCalcOption(name);
    if (option == nullptr) return std::string_view();
    if (option->list != nullptr) {
        const ListItem* item = DefaultItem(*option->list);
        return item == nullptr ? std::string_view() : item->spelling;
    }
    return option->defaultText;
}

std::string_view InputOf(const CalcOption& option) {
    return option.kind == CalcOptionKind::JsonKey ? option.input : option.name;
}
