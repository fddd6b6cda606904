#include "calc_options.h"

#include <algorithm>
#include <iterator>

namespace {

using K = CalcOptionKind;

// The defaults are the dialog's choices at its first start.
constexpr CalcOption kOptions[] = {
    {"year", K::Value, "YYYY", "year of calculation: 2002, 2003, 2004, 2005 or 2006", "2006", ""},
    {"wage", K::Value, "EUR",
     "annual gross wage in euro, as typed in the dialog: 45000,50 or 45000.50", "0", ""},
    {"severance", K::Value, "EUR", "gross severance in euro", "0", ""},
    {"service_years", K::Value, "YEARS", "years of service with the employer", "0", ""},
    {"tax_class", K::Value, "CLASS", "tax class I, II, III, IV, V or VI", "I", ""},
    {"church", K::Value, "RATE", "church tax: none, 8 or 9 (also keine, 8%, 9%)", "none", ""},
    {"social_insurance", K::Value, "YES|NO",
     "liable to social insurance: yes or no (also ja, nein)", "no", ""},
    {"birth", K::Value, "TT.MM.JJJJ",
     "birth date, such as 20.05.1950; needed, except with --jsonl, whose lines may give it", "",
     ""},
    {"allowances", K::Value, "EUR", "further allowances and losses in euro, taken off the wage",
     "0", ""},
    {"method", K::Value, "fifth|full", "fifth: the one-fifth rule; full: full taxation", "fifth",
     ""},
    {"today", K::Value, "YYYY-MM-DD",
     "the date of calculation; the age is taken on it, but at the latest on 31 December of the "
     "year of calculation",
     "", "today's local date"},
    {"compare", K::Flag, "", "both methods side by side, and what the one-fifth rule saves or costs",
     "", ""},
    {"explain", K::Flag, "",
     "the computation step by step, in German; with --json or --jsonl, the engine runs as "
     "\"runs\"",
     "", ""},
    {"json", K::Flag, "",
     "one JSON object: the inputs as read, age, age date, tax-free part, taxable severance and "
     "the results",
     "", ""},
    {"jsonl", K::Flag, "",
     "read one JSON object per line from standard input, keys as the options without dashes "
     "(service_years, tax_class, ...); options given here stand for keys a line leaves out; "
     "writes one --json object per line",
     "", ""},
    {"max_line_bytes", K::Setting, "BYTES",
     "with --jsonl: the longest input line in bytes; a longer line gets an error line, and the "
     "lines after it are still answered",
     "67108864", ""},
};

}  // namespace

std::span<const CalcOption> CalcOptions() {
    return kOptions;
}

const CalcOption* FindCalcOption(std::string_view name) {
    const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [name](const CalcOption& option) { return option.name == name; });
    return it == std::end(kOptions) ? nullptr : &*it;
}

std::string_view DefaultText(std::string_view name) {
    const CalcOption* option = FindCalcOption(name);
    return option == nullptr ? std::string_view() : option->defaultText;
}
