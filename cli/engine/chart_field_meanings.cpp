#include "chart_field_meanings.h"

namespace {

struct Meaning {
    std::string_view name;
    std::string_view text;
};

constexpr Meaning kMeanings[] = {
    {"af", "1 when the factor procedure applies (tax class IV); spelled af or AF"},
    {"AJAHR", "calendar year following the 64th birthday (with ALTER1 1)"},
    {"ALTER1", "1 when the 64th birthday was before the year began (age relief)"},
    {"ALV", "0 compulsorily insured in the unemployment insurance, 1 otherwise"},
    {"ENTSCH", "compensations (severances) contained in VKAPA and VMT"},
    {"f", "the factor of the factor procedure, three decimals; spelled f or F"},
    {"HINZUR", "addition amount on the tax card for the pay period"},
    {"JFREIB", "annual allowance for other payments"},
    {"JHINZU", "annual addition amount for other payments"},
    {"JRE4", "expected annual wage without other payments (needed with SONSTB, VMT, VKAPA)"},
    {"JRE4ENT", "compensations contained in JRE4"},
    {"JVBEZ", "pension payments contained in JRE4"},
    {"KRV", "pension-insurance code (its values by year below)"},
    {"KVZ", "the health insurer's additional contribution rate in percent (1.3 for 1.3 %)"},
    {"LZZ", "pay period: 1 year, 2 month, 3 week, 4 day"},
    {"LZZFREIB", "allowance for the pay period"},
    {"LZZHINZU", "addition amount for the pay period"},
    {"MBV", "tax-free benefits from employee share schemes"},
    {"PKPV", "monthly private health and care insurance premium"},
    {"PKPVAGZ", "monthly employer's subsidy to the private health and care insurance"},
    {"PKV", "health insurance: 0 statutory, 1 private, 2 private with the employer's subsidy (until 2025)"},
    {"PVA", "reductions of the care insurance for children under 25, 0 to 4"},
    {"PVS", "1 when the care-insurance rules of Saxony apply"},
    {"PVZ", "1 when the childless surcharge to the care insurance is due"},
    {"R", "church membership: greater than 0 = member"},
    {"RE4", "taxable wage of the pay period"},
    {"SONSTB", "other payments (from 2025 including pay for several years and severances)"},
    {"SONSTENT", "compensations contained in SONSTB"},
    {"STERBE", "death benefit contained in SONSTB"},
    {"STKL", "tax class 1 to 6"},
    {"VBEZ", "pension payments contained in RE4"},
    {"VBEZM", "monthly pension payment of January 2005 or the first full month"},
    {"VBEZS", "special pension payments in the year pensions began"},
    {"VBS", "pension payments contained in SONSTB"},
    {"VJAHR", "year in which pension payments began"},
    {"VKAPA", "capital payments of pensions for several years"},
    {"VMT", "pay for work of several years"},
    {"WFUNDF", "allowance on the tax card for the pay period"},
    {"ZKF", "number of child allowances (one decimal, e.g. 1.5)"},
    {"ZMVB", "months for which pensions are paid (annual computation)"},
};

}  // namespace

std::string_view ChartFieldMeaning(std::string_view folded) {
    for (const Meaning& meaning : kMeanings) {
        if (meaning.name == folded) return meaning.text;
    }
    return {};
}
