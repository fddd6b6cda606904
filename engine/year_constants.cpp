#include "year_constants.h"

namespace {

// The staged lump sum and the surcharge did not change from 2002 to 2006.
constexpr YearConstants::StagedLumpSum kStagedLumpSum{
    .share = 0.2,
    .advanceDeduction = 3068,
    .advanceDeductionReduction = 0.16,
    .firstMaximum = 1334,
    .secondMaximum = 667,
    .restShare = 0.5,
    .shortenedLumpSum = 1134,
};

constexpr YearConstants::Surcharge kSurcharge{.exemptionLimit = 972, .rate = 0.055, .phaseInShare = 0.2};

constexpr YearConstants::ContributionLumpSum kNoContributionLumpSum{0, 0, 0, 0, 0};
constexpr ProgressiveTariff kNoProgressiveTariff{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr ProgressiveTariff kTariff2004{7665,  12740,   52152, 7664, 793.1, 1600,
                                        12739, 265.785, 2405,  1016, 0.45,  8845};
constexpr ProgressiveTariff kTariff2005{7665,  12740,  52152, 7664, 883.74, 1500,
                                        12739, 228.74, 2397,  989,  0.42,   7914};

constexpr YearConstants kYear2002{
    .pensionAllowance = {.share = 0.4,
                         .annualCapInCents = 307200,
                         .supplementPerMonth = 0,
                         .supplementPerYear = 0},
    .ageRelief = {.share = 0.4, .annualCapInCents = 190800},
    .tableAllowances = {.employeeLumpSum = 1044,
                        .pensionLumpSum = 0,
                        .specialExpensesLumpSum = 36,
                        .specialExpensesSplitting = 72,
                        .childAllowance = 5808,
                        .childAllowanceClassFour = 2904,
                        .singleParentRelief = 2340},
    .stagedLumpSum = kStagedLumpSum,
    .contributionLumpSum = kNoContributionLumpSum,
    .tariff = kNoProgressiveTariff,
    .classFiveSix = {.upperLimit = 27306, .lowerLimit = 8946, .topRate = 0.485, .minimumRate = 0.199},
    .surcharge = kSurcharge,
};

constexpr YearConstants kYear2004{
    .pensionAllowance = {.share = 0.4,
                         .annualCapInCents = 307200,
                         .supplementPerMonth = 0,
                         .supplementPerYear = 0},
    .ageRelief = {.share = 0.4, .annualCapInCents = 190800},
    .tableAllowances = {.employeeLumpSum = 920,
                        .pensionLumpSum = 0,
                        .specialExpensesLumpSum = 36,
                        .specialExpensesSplitting = 72,
                        .childAllowance = 5808,
                        .childAllowanceClassFour = 2904,
                        .singleParentRelief = 1308},
    .stagedLumpSum = kStagedLumpSum,
    .contributionLumpSum = kNoContributionLumpSum,
    .tariff = kTariff2004,
    .classFiveSix = {.upperLimit = 26072, .lowerLimit = 9228, .topRate = 0.45, .minimumRate = 0.16},
    .surcharge = kSurcharge,
};

// 2005 added the pension lump sum; the other table allowances stayed as in 2004.
constexpr YearConstants::TableAllowances kTableAllowancesFrom2005{.employeeLumpSum = 920,
                                                                  .pensionLumpSum = 102,
                                                                  .specialExpensesLumpSum = 36,
                                                                  .specialExpensesSplitting = 72,
                                                                  .childAllowance = 5808,
                                                                  .childAllowanceClassFour = 2904,
                                                                  .singleParentRelief = 1308};

constexpr YearConstants::ClassFiveSix kClassFiveSixFrom2005{
    .upperLimit = 25812, .lowerLimit = 9144, .topRate = 0.42, .minimumRate = 0.15};

constexpr YearConstants kYear2005{
    .pensionAllowance = {.share = 0.4,
                         .annualCapInCents = 300000,
                         .supplementPerMonth = 75,
                         .supplementPerYear = 900},
    .ageRelief = {.share = 0.4, .annualCapInCents = 190000},
    .tableAllowances = kTableAllowancesFrom2005,
    .stagedLumpSum = kStagedLumpSum,
    .contributionLumpSum = {.pensionWageCeiling = 62400,
                            .pensionShare = 0.2,
                            .pensionRate = 0.0975,
                            .healthShare = 0.11,
                            .healthCap = 1500},
    .tariff = kTariff2005,
    .classFiveSix = kClassFiveSixFrom2005,
    .surcharge = kSurcharge,
};

// Pension allowance and age relief of 2006 come from the pension tables.
constexpr YearConstants kYear2006{
    .pensionAllowance = {.share = 0, .annualCapInCents = 0, .supplementPerMonth = 0, .supplementPerYear = 0},
    .ageRelief = {.share = 0, .annualCapInCents = 0},
    .tableAllowances = kTableAllowancesFrom2005,
    .stagedLumpSum = kStagedLumpSum,
    .contributionLumpSum = {.pensionWageCeiling = 63000,
                            .pensionShare = 0.24,
                            .pensionRate = 0.0975,
                            .healthShare = 0.11,
                            .healthCap = 1500},
    .tariff = kTariff2005,
    .classFiveSix = kClassFiveSixFrom2005,
    .surcharge = kSurcharge,
};

}  // namespace

const YearConstants& YearConstantsOf(int ruleYear) {
    switch (ruleYear) {
    case 2002: return kYear2002;
    case 2004: return kYear2004;
    case 2005: return kYear2005;
    default: return kYear2006;
    }
}
