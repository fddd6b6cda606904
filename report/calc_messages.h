#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "user_language.h"

// The texts lohmira-calc writes around its figures: the labels of the result
// tables, the headings and notes of the comparison and the withholding, and
// every line of the step-by-step computation. Each text is written in German,
// the program's own language, and in English; a text with values marks their
// places with {1}, {2}, ...
//
// The JSON output, the help, the errors and the warnings are not among them:
// they read the same in every language.
enum class CalcMessage {
    // The rows every result view opens with.
    AgeOn,
    TaxFreePart,
    TaxableSeverance,
    // The four results under the window's labels.
    WageTaxOnSeverance,
    PlusSurcharge,
    PlusChurchTax,
    NetSeverance,
    // The comparison of the two methods.
    OneFifthRuleHeading,
    FullTaxationHeading,
    WithholdingHeading,
    SavingByOneFifthRule,
    ExtraCostOfOneFifthRule,
    FullTaxationIsLower,
    ExpectedWithReturn,
    RefundUnderOneFifthRule,
    RefundUnderFullTaxation,
    BackPaymentUnderOneFifthRule,
    BackPaymentUnderFullTaxation,
    // The employer's withholding.
    WithheldWageTax,
    WithheldSurcharge,
    WithheldChurchTax,
    NetPaidOut,
    AssessedTaxesOneFifthRule,
    AssessedTaxesFullTaxation,
    ExpectedRefundWithReturn,
    ExpectedBackPaymentWithReturn,
    WithholdingRuleOneFifth,
    WithholdingRuleFull,
    NoWithholdingBefore2006,
    ChartCouldNotCompute,
    // The step-by-step computation.
    ExplainHeadingOneFifthRule,
    ExplainHeadingFullTaxation,
    StepTaxFreePart,
    StepWageAlone,
    StepWageAndWholeSeverance,
    StepWageAndOneFifth,
    StepDifference,
    StepDifferenceTimesFive,
    RulesOfChart,
    RulesOfTariff,
    RulesAndTaxClass,
    Years,
    ServiceYears,
    GrossSeverance,
    LessTaxFreePart,
    EqualsTaxableSeverance,
    OfWhichOneFifth,
    ChartInputs,
    ChartCouldNotComputeStep,
    WageTax,
    SolidaritySurcharge,
    ChurchTax,
    ChurchTaxNone,
    ChurchTaxOfBase,
    NetSeveranceStep,
    // The values of a run, each followed by its variable's name.
    Wage,
    OldAgeRelief,
    AnnualWageAfterAllowances,
    WageOfTableStep,
    TableAllowances,
    ProvisionLumpSum,
    TaxableIncome,
    AnnualWageTax,
    ChurchTaxBase,
    IncomePerSplittingShare,
    TariffTax,
    SurchargeBase,
    AnnualSurcharge,
    // The withholding's step.
    AnnualWageWithoutSeverance,
    CompensationForSeveralYears,
    CompensationAsOtherPayment,
    ChurchTaxOf,
    Count  // not a text: the number of texts
};

// The text of `message` in `language`.
std::string_view Text(CalcMessage message, Language language);

// The text of `message` in `language` with {1}, {2}, ... replaced by `values`
// in their order; a mark without a value stays as it is.
std::string Text(CalcMessage message, Language language, std::initializer_list<std::string_view> values);
