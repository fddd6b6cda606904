#pragma once

#include "year_constants.h"

// How a year's pension allowance is found: a share of the pay period's pensions
// (2002, 2004), a share of the year's pension basis turned into the pay period
// (2005), or that with share, cap and supplement from the pension tables by the
// year pensions began (2006).
enum class PensionRules { ShareOfPayPeriod, ShareOfAnnualBasis, TablesByPensionStart };

// The employee lump sum: a fixed amount on all wage (2002, 2004); from 2005 one
// amount on pensions and one on the other wage; in 2006 each at most the wage it
// is granted on, counted on the year's pensions after their allowance.
enum class EmployeeLumpSumRules { Fixed, OnPensionsAndWage, CappedByAnnualPensions };

// The provision lump sum: the staged one of the wage (2002, 2004), or from 2005
// the larger of that and the lump sum from contributions.
enum class ProvisionLumpSumRules { Staged, LargerOfStagedAndContributions };

// The rules of the wage-tax engine for one tax year. The engine knows the rules
// of 2002, 2004, 2005 and 2006; any other year takes the rules in force then:
// before 2004 those of 2002, after 2006 those of 2006. Each question names one
// place where the years part.
class TaxYear {
public:
    static TaxYear Of(int year);

    int RuleYear() const { return ruleYear_; }
    const YearConstants& Constants() const { return *constants_; }

    PensionRules Pensions() const {
        if (ruleYear_ >= 2006) return PensionRules::TablesByPensionStart;
        return ruleYear_ == 2005 ? PensionRules::ShareOfAnnualBasis : PensionRules::ShareOfPayPeriod;
    }
    EmployeeLumpSumRules EmployeeLumpSum() const {
        if (ruleYear_ >= 2006) return EmployeeLumpSumRules::CappedByAnnualPensions;
        return ruleYear_ == 2005 ? EmployeeLumpSumRules::OnPensionsAndWage : EmployeeLumpSumRules::Fixed;
    }
    ProvisionLumpSumRules ProvisionLumpSum() const {
        return ruleYear_ >= 2005 ? ProvisionLumpSumRules::LargerOfStagedAndContributions
                                 : ProvisionLumpSumRules::Staged;
    }

    // 2002: the tax tables go in steps of TableStep euro, with their own tariff.
    bool TaxesTableSteps() const { return ruleYear_ == 2002; }
    // From 2005 the pension step leaves the pay-period wage bases to its caller.
    bool PensionStepLeavesWageBases() const { return ruleYear_ >= 2005; }
    // 2006: the year's pensions after their allowance are counted for the employee lump sum.
    bool CountsAnnualPensions() const {
        return EmployeeLumpSum() == EmployeeLumpSumRules::CappedByAnnualPensions;
    }

    // From 2005 the staged lump sum of employees in the statutory pension
    // insurance is rounded to whole euro; in 2006 also the share of the wage that
    // stays below the shortened lump sum.
    bool RoundsStagedLumpSum() const { return ruleYear_ >= 2005; }
    bool RoundsShareBelowShortenedLumpSum() const { return ruleYear_ >= 2006; }
    // 2006: once the wage with the whole pay for several years has been taxed
    // (KENNZ), its provision base (ZRE4VP1) is also the base of the lump sum's
    // share, not only of the advance deduction's reduction.
    bool ShareFollowsWholePaymentBase() const { return ruleYear_ >= 2006; }
    // When the mark of the whole payment's provision base (KENNZ) is cleared: by
    // every table-allowance step in 2004 and 2005, once per calculation from
    // 2006; 2002 never sets it.
    bool TableAllowancesClearWholePaymentMark() const { return ruleYear_ == 2004 || ruleYear_ == 2005; }
    bool CalculationClearsWholePaymentMark() const { return ruleYear_ >= 2006; }

    // 2006: the surcharge of the pay period is cut to whole euro before the phase-in limit.
    bool FloorsSurchargeToWholeEuro() const { return ruleYear_ >= 2006; }

    // From 2004: tax on other payments and on pay for several years.
    bool ComputesOtherPayments() const { return ruleYear_ >= 2004; }
    // From 2005 the other-payment flows build their own wage bases with the
    // annual allowance and addition; in 2004 those replace the tax-card amounts.
    bool OtherPaymentsUseAnnualWageBases() const { return ruleYear_ >= 2005; }
    // 2006: those wage bases go on to the annual values and the table allowances.
    bool AnnualWageBasesIncludeTableAllowances() const { return ruleYear_ >= 2006; }
    // 2006: the death benefit counts with the special pension payments of the other payments.
    bool DeathBenefitJoinsSpecialPensions() const { return ruleYear_ >= 2006; }
    // 2006: capital payments of pensions join the pay for several years, with their own flow.
    bool PayForSeveralYearsWithCapitalPayments() const { return ruleYear_ >= 2006; }

private:
    TaxYear(int ruleYear, const YearConstants& constants) : ruleYear_(ruleYear), constants_(&constants) {}

    int ruleYear_;
    const YearConstants* constants_;
};
