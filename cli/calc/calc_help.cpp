#include "calc_help.h"

#include "calc_options.h"
#include "calc_request.h"
#include "chart_runs.h"
#include "input_table.h"
#include "terminal_text.h"

namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kOptionColumn = 26;

// A severance of 30,000 euro paid in 2005, computed in the summer of 2005.
constexpr std::string_view kExampleArgs[] = {
    "--year",
    "2005",
    "--wage",
    "40000",
    "--severance",
    "30000",
    "--service-years",
    "20",
    "--social-insurance",
    "yes",
    "--birth",
    "01.06.1952",
    "--today",
    "2005-06-30",
};

constexpr std::string_view kExampleOutput[] = {
    "Lebensalter am 30.06.2005:                      53",
    "Steuerfreier Teil der Abfindung in EUR:   9.000,00",
    "Steuerpflichtige Abfindung in EUR:       21.000,00",
    "Lohnsteuer auf Abfindungsbetrag in EUR:   7.390,00",
    "zzgl. Solidaritätsbeitrag in EUR:           406,45",
    "zzgl. Kirchensteuer in EUR:                   0,00",
    "Nettoabfindungsbetrag in EUR:            22.203,55",
};

std::string Paragraph(std::string_view text) { return Wrap(text, kWidth) + "\n\n"; }

std::string OptionLine(const std::string& label, const std::string& help) {
    std::string line = "  " + label;
    std::size_t used = DisplayWidth(line);
    if (used + 2 > kOptionColumn) {
        line += '\n' + std::string(kOptionColumn, ' ');
    } else {
        line += std::string(kOptionColumn - used, ' ');
    }
    return line + Wrap(help, kWidth, kOptionColumn, kOptionColumn) + '\n';
}

std::string OptionList() {
    std::string list = OptionLine("-h, --help", "this help");
    for (const CalcOption& option : CalcOptions()) {
        if (option.kind == CalcOptionKind::JsonKey) continue;
        std::string label = SpellOption(std::string(option.name), OptionSpelling::CommandLine);
        if (!option.placeholder.empty()) label += " " + std::string(option.placeholder);
        std::string help(option.help);
        if (option.list != nullptr) help += ": " + AllowedSpellings(*option.list);
        const std::string_view defaultText = DefaultText(option.name);
        if (!defaultText.empty()) {
            help += " (default: " + std::string(defaultText) + ")";
        } else if (!option.defaultHelp.empty()) {
            help += " (default: " + std::string(option.defaultHelp) + ")";
        } else if (option.kind == CalcOptionKind::Switch) {
            help += " (default: off)";
        }
        list += OptionLine(label, help);
    }
    return list;
}

// "0.9 % 2015, 1.1 % 2016-2017, ...": the average additional rates by year,
// years of the same rate joined.
std::string AverageRates() {
    std::string text;
    for (int year = kFirstSeveranceYear; year <= kLastSeveranceYear; ++year) {
        const int rate = AverageAdditionalRateHundredths(year);
        if (rate == 0) continue;
        int last = year;
        while (last < kLastSeveranceYear && AverageAdditionalRateHundredths(last + 1) == rate) ++last;
        std::string percent = std::to_string(rate / 100) + "." + std::to_string(rate % 100 / 10);
        if (rate % 10 != 0) percent += std::to_string(rate % 10);
        text += (text.empty() ? "" : ", ") + percent + " % " + std::to_string(year) +
                (last > year ? "-" + std::to_string(last) : "");
        year = last;
    }
    return text;
}

// "year, wage, allowances, ...": the keys of the JSON output's "inputs", in its order.
std::string InputJsonKeys() {
    std::string text;
    for (const InputDescriptor* input : kInputsInJsonOrder) {
        for (const std::string_view key : JsonKeys(*input))
            text += (text.empty() ? "" : ", ") + std::string(key);
    }
    return text;
}

std::string Example() {
    std::string text = "Example: a severance of 30,000 euro paid in 2005 on a wage of 40,000 euro:\n";
    std::string line = "  $ lohmira-calc";
    for (std::size_t i = 0; i < std::size(kExampleArgs); i += 2) {
        const std::string pair = " " + std::string(kExampleArgs[i]) + " " + std::string(kExampleArgs[i + 1]);
        if (DisplayWidth(line) + DisplayWidth(pair) + 2 > kWidth) {
            text += line + " \\\n";
            line = "     ";
        }
        line += pair;
    }
    text += line + "\n";
    for (std::string_view output : kExampleOutput) text += "  " + std::string(output) + "\n";
    return text;
}

}  // namespace

std::span<const std::string_view> HelpExampleArgs() { return kExampleArgs; }

std::span<const std::string_view> HelpExampleOutput() { return kExampleOutput; }

std::string CalcToolHelp() {
    std::string text = "Usage: lohmira-calc [OPTIONS]\n\n";
    text += Paragraph(
        "Wage tax, solidarity surcharge and church tax on a severance payment (2002 to 2026), "
        "and the net severance, as the calculator's dialog computes them; above them the age "
        "and the day it was taken on, the tax-free part and the taxable severance. A birth "
        "date before 1900 or after the day the age is taken on counts as no age. 2002 to 2006 "
        "are computed with the wage-tax tariff of their year; from 2007 on the same way (the "
        "annual wage tax on the wage alone against the wage with the taxable severance, or with "
        "one fifth of it, taken five times) on the ministry's flow chart of the year, the "
        "variant in force in December. The tax-free part applies to 2002 to 2005, and to "
        "2006 and 2007 for a severance agreed before 2006 (--agreed-before-2006).");
    text += "Options:\n" + OptionList() + "\n";
    text += Paragraph(
        "From 2007 on the flow chart takes the person as the ministry's test tables do: "
        "--social-insurance yes is insured in every branch (statutory health insurance with the "
        "additional rate, the care-insurance surcharge for the childless as --childless says), "
        "no is not insured at all (such as a civil servant: the lower provision lump sum, a "
        "private health insurance with the premium of --private-premium, 0 if none is given). "
        "The year's average additional rate is " +
        AverageRates() +
        ". Child allowances lower the "
        "surcharge and church tax from 2007 and the care insurance from 2024; the East pension "
        "ceiling counts from 2010 to 2024.");
    text += Paragraph(
        "Amounts are read as the dialog reads them: a comma or a point is the decimal mark, so "
        "write 45000,50 or 45000.50; in 45.000,50 only 45.000 counts, and 40.000 is 40. A "
        "warning on standard error says how a text that is not wholly a number, or reads other "
        "than it may look, was read. From 2006 on, when a flow chart computes the year, the "
        "wage less the allowances plus the severance may come to at most 9999999999.99 euro, "
        "the most a chart holds; more is an error.");
    text += Paragraph(
        "A switch (--east-pension-ceiling, --agreed-before-2006) and --compare, --explain, "
        "--json and --jsonl are on when given alone or as =true, =yes or =1, and off as "
        "=false, =no or =0; any other value is an error.");
    text +=
        Paragraph("--json and --jsonl write the inputs by name under \"inputs\" (" + InputJsonKeys() +
                  "; null where the default rule decides), then age, age_date, tax_free_part, "
                  "taxable_severance, engine_year (the tariff's year, null in a chart year), chart (the "
                  "flow chart's variant, null in a tariff year), computed (false only if the flow chart "
                  "could not compute the input: the taxes are then 0), wage_tax, solidarity_surcharge, "
                  "church_tax, net_severance and \"formatted\" (the four results as the dialog shows "
                  "them). With --explain, \"runs\" holds the two runs (\"wage\", then \"fifth\" or "
                  "\"full\"): to 2006 the engine's RE4, ALTE, LSTLZZ, SOLZLZZ and BK in cents, ZRE4, "
                  "ZTABFB, VSP and ZVE (in 2002 also ZRE4Step) in whole euro; from 2007 the chart's "
                  "variant, computed, RE4, LSTLZZ, SOLZLZZ and BK in cents, ZRE4, ZTABFB, VSP, ZVE, X, "
                  "ST, LSTJAHR, JBMG and SOLZJ in euro as the chart's exact decimals, and the chart's "
                  "\"input\" by its names; each run also wage_tax, surcharge and church_tax in euro. "
                  "With --view withholding, \"withholding\" holds chart, one_fifth_rule, computed, "
                  "wage_tax, solidarity_surcharge, church_tax, net_severance (the severance paid out) and "
                  "refund (what the income-tax return gives back, negative when it costs), or null "
                  "before 2006.");
    text += Paragraph(
        "A --jsonl line takes the keys of the options and those of \"inputs\": an amount or "
        "years of service as a number is read as the same text would be (amounts rounded to "
        "cents, years of service to whole years, with the same warnings); a whole number "
        "(the year, tax_class, birth_day, children_under_25, ...) must be one exactly as "
        "written, so 2006.0 is 2006 but 2005.9999999999999999 is an error; church_rate as "
        "0, 8 or 9, social_insurance and childless as true or false, the switches as true or "
        "false, and birth_day, birth_month and birth_year in place of birth. An \"inputs\" "
        "object sent back as a line gives the same calculation.");
    text += Paragraph(
        "Exit status: 0 done; 1 some --jsonl lines were refused (each gets the line "
        "{\"line\": N, \"error\": \"...\"} in its place), or --view withholding without "
        "--json for a year before 2006; 2 a wrong command line, reading "
        "the input or writing the output failed, or a --jsonl line was too large for the "
        "available memory (a message on standard error says which; the answers before it are "
        "written).");
    return text + Example();
}
