#include "calc_options.h"

#include <algorithm>
#include <iterator>

namespace {

using K = CalcOptionKind;

// The defaults are the dialog's choices at its first start, and for the inputs
// the dialog does not ask, what is right for most employees.
constexpr CalcOption kOptions[] = {
    {"year", K::Value, "YYYY", "the year the severance is paid in", "", "", &kYearList, ""},
    {"wage", K::Value, "EUR", "annual gross wage in euro, as typed in the dialog: 45000,50 or 45000.50", "0",
     "", nullptr, ""},
    {"severance", K::Value, "EUR", "gross severance in euro", "0", "", nullptr, ""},
    {"service_years", K::Value, "YEARS", "years of service with the employer", "0", "", nullptr, ""},
    {"tax_class", K::Value, "CLASS", "tax class", "", "", &kTaxClassList, ""},
    {"church", K::Value, "RATE", "church tax", "", "", &kChurchList, ""},
    {"social_insurance", K::Value, "YES|NO", "liable to social insurance", "", "", &kSocialList, ""},
    {"birth", K::Value, "TT.MM.JJJJ",
     "birth date, such as 20.05.1950; needed, except with --jsonl, whose lines may give it", "", "", nullptr,
     ""},
    {"allowances", K::Value, "EUR", "further allowances and losses in euro, taken off the wage", "0", "",
     nullptr, ""},
    {"method", K::Value, "fifth|full", "the method, the one-fifth rule or full taxation", "", "",
     &kMethodList, ""},
    {"children", K::Value, "N", "child allowances on the tax card; halves allowed, such as 1.5", "0", "",
     nullptr, ""},
    {"childless", K::Value, "YES|NO", "pays the care-insurance surcharge for the childless", "",
     "yes from the age of 23 without child allowances, but no in tax class II", &kChildlessList, ""},
    {"children_under_25", K::Value, "N", "children under 25, for the care-insurance reduction (from 2024)",
     "", "the child allowances rounded up", nullptr, ""},
    {"health", K::Value, "KIND", "health insurance", "", "", &kHealthList, ""},
    {"private_premium", K::Value, "EUR",
     "with private health insurance: the monthly premium for health and care insurance in euro", "0", "",
     nullptr, ""},
    {"additional_rate", K::Value, "PERCENT",
     "the statutory health insurer's additional contribution rate in percent (from 2015), "
     "0 to 99.99; the flow charts take it in hundredths, so more decimals are rounded to "
     "them, with a warning",
     "", "the year's average rate", nullptr, ""},
    {"east_pension_ceiling", K::Switch, "",
     "2010 to 2024: the pension insurance's contribution ceiling of the new Länder", "", "", nullptr, ""},
    {"agreed_before_2006", K::Switch, "",
     "the severance was agreed before 2006 (claim arisen, court decision or action pending) and "
     "is paid before 2008: the tax-free part of 2004 and 2005 still applies",
     "", "", nullptr, ""},
    {"today", K::Value, "YYYY-MM-DD",
     "the date of calculation; the age is taken on it, but at the latest on 31 December of the "
     "year of calculation",
     "", "today's local date", nullptr, ""},
    {"church_rate", K::JsonKey, "", "", "", "", nullptr, "church"},
    {"birth_day", K::JsonKey, "", "", "", "", nullptr, "birth"},
    {"birth_month", K::JsonKey, "", "", "", "", nullptr, "birth"},
    {"birth_year", K::JsonKey, "", "", "", "", nullptr, "birth"},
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

}  // namespace

std::span<const CalcOption> CalcOptions() { return kOptions; }

const CalcOption* FindCalcOption(std::string_view name) {
    const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [name](const CalcOption& option) { return option.name == name; });
    return it == std::end(kOptions) ? nullptr : &*it;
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
