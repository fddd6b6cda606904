#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "big_decimal.h"

// What values a chart input takes in a given year, beyond its type. The charts
// declare only int, BigDecimal or double; the meaning of the codes (tax class,
// pay period, pension-insurance code, ...) and the number of decimals an amount
// has are in their comments, and a value outside them would make the chart
// compute something it was never meant to.

// The codes of an int input in one year: from `min` to `max`, with their meaning.
struct IntCodeRange {
    std::int32_t min;
    std::int32_t max;
    std::string_view meaning;  // "0 insured (West ceiling), 1 insured (East ceiling), 2 not insured"
};

// The codes of an int input over a run of years, as the help lists them.
struct CodeRule {
    std::string_view field;
    int firstYear;
    int lastYear;  // 9999: to the last chart
    IntCodeRange codes;
};

std::span<const CodeRule> CodeRules();

// The codes that `field` (a chart input's folded name) takes in `year`; empty
// when any int is a value the chart works with (R, AJAHR, VJAHR).
std::optional<IntCodeRange> CodeRangeOf(std::string_view field, int year);

// A decimal input: its largest value, the decimals it holds ("in Cent": none; ZKF
// one; KVZ two), and what it is, for messages.
struct DecimalRule {
    BigDecimal max;
    int decimals;
    std::string_view allowed;  // "an amount in whole cents from 0 to 999999999999"
};

DecimalRule DecimalRuleOf(std::string_view field);

// The factor of the factor procedure (f): three decimals, above 0 and at most 1.
inline constexpr std::string_view kFactorAllowed = "a number above 0 and at most 1 with at most 3 decimals";

// Whether `value` fits `rule`: not negative, at most rule.max, and no non-zero
// digit beyond rule.decimals.
bool FitsDecimalRule(const BigDecimal& value, const DecimalRule& rule);

// The number of decimals of `value` once trailing zeros are dropped (1.30 has 1).
int SignificantDecimals(const BigDecimal& value);
