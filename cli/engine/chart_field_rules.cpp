#include "chart_field_rules.h"

namespace {

// Later lines of the same field override nothing: the year ranges of one field never overlap.
constexpr CodeRule kCodeRules[] = {
    {"STKL", 2006, 9999, {1, 6, "tax class I to VI"}},
    {"LZZ", 2006, 9999, {1, 4, "pay period: 1 year, 2 month, 3 week, 4 day"}},
    {"ALTER1", 2006, 9999, {0, 1, "1 when the age relief applies"}},
    {"KRV", 2006, 2007, {0, 1, "1 not in the statutory pension insurance (shortened provision lump sum)"}},
    {"KRV",
     2008,
     2009,
     {0, 2,
      "0 insured, 1 shortened provision lump sum, 2 shortened as of 2008 with the check against the old "
      "rules"}},
    {"KRV",
     2010,
     2024,
     {0, 2, "0 insured (West ceiling), 1 insured (East ceiling), 2 not insured in the pension insurance"}},
    {"KRV", 2025, 9999, {0, 1, "0 compulsorily insured in the pension insurance, 1 otherwise"}},
    {"PKV",
     2010,
     2025,
     {0, 2, "0 statutory health insurance, 1 private without, 2 private with the employer's subsidy"}},
    {"PKV", 2026, 9999, {0, 1, "0 statutory health insurance, 1 private"}},
    {"af", 2010, 9999, {0, 1, "1 when the factor procedure applies (tax class IV)"}},
    {"PVS", 2010, 9999, {0, 1, "1 when the care-insurance rules of Saxony apply"}},
    {"PVZ", 2010, 9999, {0, 1, "1 when the childless surcharge to the care insurance is due"}},
    {"ALV", 2026, 9999, {0, 1, "0 compulsorily insured in the unemployment insurance, 1 otherwise"}},
    {"ZMVB", 2006, 9999, {0, 12, "months for which pensions are paid"}},
};

constexpr BigDecimal kLargestAmount{999'999'999'999, 0};  // cents: just under ten billion euro

}  // namespace

std::span<const CodeRule> CodeRules() { return kCodeRules; }

std::optional<IntCodeRange> CodeRangeOf(std::string_view field, int year) {
    for (const CodeRule& rule : kCodeRules) {
        if (rule.field == field && year >= rule.firstYear && year <= rule.lastYear) return rule.codes;
    }
    return std::nullopt;
}

DecimalRule DecimalRuleOf(std::string_view field) {
    if (field == "ZKF")
        return {BigDecimal{999, 1}, 1, "a number of child allowances from 0 to 99.9 with at most 1 decimal"};
    if (field == "KVZ")
        return {BigDecimal{9999, 2}, 2, "a rate in percent from 0 to 99.99 with at most 2 decimals"};
    if (field == "PVA") return {BigDecimal{4, 0}, 0, "a whole number from 0 to 4"};
    return {kLargestAmount, 0, "an amount in whole cents from 0 to 999999999999"};
}

int SignificantDecimals(const BigDecimal& value) {
    BigDecimal::Unscaled unscaled = value.unscaled();
    int decimals = value.scale();
    while (decimals > 0 && unscaled % 10 == 0) {
        unscaled /= 10;
        --decimals;
    }
    return decimals < 0 ? 0 : decimals;
}

bool FitsDecimalRule(const BigDecimal& value, const DecimalRule& rule) {
    return value.signum() >= 0 && value.compareTo(rule.max) <= 0 &&
           SignificantDecimals(value) <= rule.decimals;
}
