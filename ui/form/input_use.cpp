#include "input_use.h"

namespace {

// From 2010 the charts take health and care insurance into the provision lump
// sum; from 2015 statutory insurers charge an additional rate; from 2025 one
// pension ceiling holds for all of Germany.
constexpr int kFirstInsuranceYear = 2010;
constexpr int kFirstAdditionalRateYear = 2015;
constexpr int kLastEastCeilingYear = 2024;
// A severance agreed before 2006 keeps its tax-free part when paid before 2008.
constexpr int kFirstYearWithoutTaxFreePart = 2006;
constexpr int kLastTransitionalYear = 2007;

}  // namespace

InputUse InputsUsedIn(int year, HealthInsurance health) {
    InputUse use;
    const bool insuranceYear = year >= kFirstInsuranceYear && year <= kLastSeveranceYear;
    use.agreedBefore2006 = year >= kFirstYearWithoutTaxFreePart && year <= kLastTransitionalYear;
    use.childless = insuranceYear;
    use.health = insuranceYear;
    use.privatePremium = insuranceYear && health == HealthInsurance::Private;
    use.additionalRate =
        insuranceYear && year >= kFirstAdditionalRateYear && health == HealthInsurance::Statutory;
    use.eastPensionCeiling = insuranceYear && year <= kLastEastCeilingYear;
    return use;
}

SeveranceInput WithOnlyTheUsedInputs(SeveranceInput input) {
    const InputUse use = InputsUsedIn(input.year, input.health);
    const SeveranceInput unset;
    if (!use.agreedBefore2006) input.agreedBefore2006 = unset.agreedBefore2006;
    if (!use.children) input.children = unset.children;
    if (!use.childless) input.childless = unset.childless;
    if (!use.health) input.health = unset.health;
    if (!use.privatePremium) input.privatePremium = unset.privatePremium;
    if (!use.additionalRate) input.additionalRate = unset.additionalRate;
    if (!use.eastPensionCeiling) input.eastPensionCeiling = unset.eastPensionCeiling;
    return input;
}
