#include "engine_help.h"

#include <algorithm>
#include <iterator>

#include "chart_help.h"
#include "engine_input_fields.h"
#include "line_loop.h"

namespace {

// A monthly wage of 3,000.00 euro in 2006, tax class I, church member; the same
// kind of line for 4,000.00 euro in 2026 through the year's chart, with the
// health insurer's additional rate and the childless care surcharge; then a line
// with a tax class that does not exist.
constexpr std::string_view kExampleInput[] = {
    R"({"Year": 2006, "LZZ": 2, "STKL": 1, "RE4": 300000, "R": 1})",
    R"({"Year": 2026, "LZZ": 2, "STKL": 1, "RE4": 400000, "R": 1, "KVZ": 2.9, "PVZ": 1})",
    R"({"Year": 2006, "LZZ": 2, "STKL": 7, "RE4": 300000})",
};

constexpr std::string_view kExampleOutput[] = {
    R"({"BK": 55708, "BKS": 0, "BKV": 0, "LSTLZZ": 55708, "SOLZLZZ": 3058, "SOLZS": 0, "SOLZV": 0, "STS": 0, "STV": 0})",
    R"({"BK": 52450, "BKS": 0, "LSTLZZ": 52450, "SOLZLZZ": 0, "SOLZS": 0, "STS": 0, "VFRB": 123000, "VFRBS1": 0, "VFRBS2": 0, "WVFRB": 2471400, "WVFRBO": 0, "WVFRBM": 0})",
    R"({"line": 3, "error": "STKL must be an integer from 1 to 6, got 7"})",
};

std::string KindText(InputFieldKind kind) {
    switch (kind) {
    case InputFieldKind::Integer: return "integer";
    case InputFieldKind::Amount: return "number";
    case InputFieldKind::Flag: return "flag";
    }
    return "";
}

// One line per field: name, kind, meaning.
std::string FieldList() {
    std::string list;
    for (const InputField& field : EngineInputFields()) {
        std::string name(field.name);
        name.resize(std::max<std::size_t>(name.size() + 1, 11), ' ');
        std::string kind = KindText(field.kind);
        kind.resize(9, ' ');
        list += "  " + name + kind;
        if (field.required) list += "required: ";
        list += field.meaning;
        list += "\n";
    }
    return list;
}

}  // namespace

std::span<const std::string_view> HelpExampleInput() { return kExampleInput; }
std::span<const std::string_view> HelpExampleOutput() { return kExampleOutput; }

std::string EngineToolDescription() {
    return "Computes German wage tax, solidarity surcharge and church-tax base with the tariff\n"
           "rules of 2002 (also for 2003), 2004, 2005 and 2006, and with the federal finance\n"
           "ministry's flow charts of 2006 to 2026, for many wages at once: one JSON object per\n"
           "line on standard input, one JSON object per line on standard output.";
}

std::string EngineMaxLineBytesHelp() {
    return "the longest input line in bytes; a longer line gets an error line (default: " +
           std::to_string(kDefaultMaxLineBytes) + ", 64 MiB)";
}

std::string EngineToolHelpFooter() {
    std::string text;
    text +=
        "Input: one JSON object per line. For the tariff of 2002 to 2006 (Year 2002 to 2006;\n"
        "\"Rules\": \"specified\" may be written) these fields. Year, LZZ and STKL are required;\n"
        "every other field that is left out is 0 (false); TableStep is 36 when left out.\n"
        "Money is in cents of the pay period unless the field says otherwise.\n\n";
    text += FieldList();
    text +=
        "\n"
        "  An integer is a JSON number without fractional part within -2147483648 to\n"
        "  2147483647 (2006 and 2006.0 both count). Year 2003 uses the rules of 2002;\n"
        "  TableStep is at least 1; LZZ is 1 to 4; STKL is 1 to 6. A number is any JSON\n"
        "  number. A flag is true, false, 0 or 1. Field names are case-sensitive.\n\n";
    text +=
        "Output: for each input line one JSON object with the results in cents of the pay\n"
        "period, always in this order: BK (church-tax base), BKS and BKV (church-tax base on\n"
        "other payments and on pay for work of several years), LSTLZZ (wage tax), SOLZLZZ\n"
        "(solidarity surcharge), SOLZS, SOLZV (surcharge on other payments and on pay for\n"
        "work of several years), STS, STV (wage tax on other payments and on pay for work of\n"
        "several years). Each number is written in the shortest form that reads back as the\n"
        "same double. A result that is not a finite number (only absurd inputs lead there)\n"
        "is written as null. In 2002 the tariff computes no other payments: BKS, BKV, SOLZS,\n"
        "SOLZV, STS and STV are 0.\n\n";
    text += ChartHelpText() + "\n";
    text +=
        "Errors: a line that is not a JSON object, that lacks Year, LZZ or STKL, that has a\n"
        "field outside its values, of the wrong type, unknown or given twice, that holds a\n"
        "NUL byte or values nested more than 64 deep, or that is longer than\n"
        "--max-line-bytes, gets in its place {\"line\": N, \"error\": \"...\"}, N counting input\n"
        "lines from 1, blank lines included. The other lines are computed. Blank lines give\n"
        "no output. The output is written in large pieces, and whatever is computed is\n"
        "written before the tool waits for more input.\n\n";
    text +=
        "Exit status: 0 when every line was computed, 1 when at least one line was refused,\n"
        "2 for a bad command line, when reading or writing failed, or when a line was too\n"
        "large for the available memory (the answers before it are written).\n\n";
    text +=
        "Example: a monthly wage of 3,000.00 euro in 2006, tax class I, church member; the\n"
        "same for 4,000.00 euro in 2026 with an additional health-insurance rate of 2.9 %\n"
        "and the childless care surcharge; then a line with a tax class that does not exist.\n"
        "  $ printf '%s\\n' \\\n";
    for (std::size_t i = 0; i < std::size(kExampleInput); ++i) {
        text += "      '";
        text += kExampleInput[i];
        text += "'";
        text += " \\\n";
    }
    text += "      | lohmira-engine\n";
    for (std::string_view line : kExampleOutput) {
        text += "  ";
        text += line;
        text += "\n";
    }
    text += "  $ echo $?\n  " + std::to_string(kHelpExampleExitStatus) + "\n";
    return text;
}
