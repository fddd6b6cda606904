#pragma once

#include "input_parms.h"
#include "output_parms.h"
#include "tax_year.h"

// One wage-tax calculation: set Year, TableStep and Input, call Berechne() once,
// read Output. The record is plain on purpose: every step of the tariff is a
// member function without arguments that reads and writes these fields, so each
// step can be checked on its own. Berechne() changes inputs and working fields,
// so an object serves a single calculation.
//
// Units: Input and Output in cents of the pay period; the annual working values
// (ZRE4, ZTABFB, ZVE, ST, ...) in whole euro.

class CSteuerBerechnung {
public:
    CSteuerBerechnung() = default;
    virtual ~CSteuerBerechnung() = default;

    int Year = 0;       // tax year of the rules: 2002, 2004, 2005 or 2006 (others: see TaxYear)
    int TableStep = 0;  // width in euro of a step of the 2002 tax tables (36)
    CInputParms Input;
    COutputParms Output;

    // Runs the whole calculation for the pay period, then the other payments.
    void Berechne();

    // Pay-period wage bases, pension allowance and age relief.
    void MRE4();
    void MRE4_2002_2004();
    void MRE4_2005();
    void MRE4_2006();
    void MRE4ABZ();

    // Conversion between the pay period and the year, tax-table allowances, surcharge.
    void ToPeriod();
    void ToAnnual();
    void MZTABFB();
    void MSOLZ();

    // Other payments and pay for work of several years.
    void MSONST();
    void MVMT();
    void MVMT_2004_2005();  // the year's flow, once MVMT has set the annual inputs
    void MVMT_2006();
    void MVMTFifth();

    // Annual income tax, tax classes V and VI, tariffs, provision lump sum.
    void MLSTJAHR();
    void MST5_6();
    void UP5_6();
    void UPTAB02();
    void UPTAB04();
    void UPTAB05();
    void MVSP();
    void UMVSP();
    void UPEVP();

    // Pension allowance, age relief and the pay-period wage bases (cents).
    double FVB = 0.0;
    double ALTE = 0.0;
    double BMG = 0.0;
    double HFVB = 0.0;
    double FVBZ = 0.0;  // whole euro per year
    int J = 0;
    int K = 0;
    double PeriodZRE4 = 0.0;
    double PeriodZRE4VP = 0.0;

    // Pay-period conversion (cents).
    double AnnualAmount = 0.0;
    double PeriodAmount = 0.0;
    double PeriodAmountRounded = 0.0;

    // Annual amounts and tax-table allowances (whole euro).
    double ZRE4 = 0.0;
    double ZRE4VP = 0.0;
    double ZRE4VP1 = 0.0;
    double ZVBEZ = 0.0;
    double ZRE4Step = 0.0;
    double ZRE4VPStepTop = 0.0;
    double StepScratch = 0.0;
    double ANP = 0.0;
    double SAP = 0.0;
    double KFB = 0.0;
    int KZTAB = 0;
    double ZTABFB = 0.0;
    int KENNZ = 0;

    // Provision lump sum (whole euro).
    double VSP = 0.0;
    double VSPO = 0.0;
    double VSPVOR = 0.0;
    double VSPMAX1 = 0.0;
    double VSPMAX2 = 0.0;
    double VSPKURZ = 0.0;
    double VSPREST = 0.0;

    // Income tax (whole euro).
    double ZVE = 0.0;
    double X = 0.0;
    double Y = 0.0;
    double RW = 0.0;
    double ST = 0.0;
    double LSTJAHR = 0.0;
    double JBMG = 0.0;

    // Tax classes V and VI.
    double ZZX = 0.0;
    double ZX = 0.0;
    double HOCH = 0.0;
    double VERGL = 0.0;
    double ST1 = 0.0;
    double ST2 = 0.0;
    double DIFF = 0.0;
    double MIST = 0.0;

    // Solidarity surcharge (whole euro).
    double SOLZFREI = 0.0;
    double SOLZJ = 0.0;
    double SOLZMIN = 0.0;

    // Annual taxes of the other-payment flows (cents).
    double LST1 = 0.0;
    double LST2 = 0.0;
    double LST3 = 0.0;

private:
    // The rules of Year, derived once for each value of Year: Berechne() derives
    // them first, a step called on its own when it needs them.
    const TaxYear& Rules() {
        if (rulesYear_ != Year) [[unlikely]]
            DeriveRules();
        return rules_;
    }
    void DeriveRules();
    int rulesYear_ = 0;
    TaxYear rules_ = TaxYear::Of(0);

    // MLSTJAHR followed by ST × 100: the annual tax in cents used by the other-payment flows.
    double AnnualTaxInCents();
    // Rounds StepScratch down to a multiple of TableStep.
    void RoundStepScratchToTableStep();
    // The steps under MLSTJAHR, which runs several times in every calculation,
    // take the rules MLSTJAHR already holds instead of asking for them again;
    // the public steps of the same names ask when called on their own.
    // The provision lump sum: MVSP, UMVSP, UPEVP.
    void StagedLumpSum(const TaxYear& year);
    void StagedLumpSumInPensionInsurance(const TaxYear& year);
    void LumpSumFromContributions(const TaxYear& year);
    // Tax classes V and VI: MST5_6, UP5_6.
    void ClassFiveSixTax(const TaxYear& year);
    void ClassFiveSixRule(const TaxYear& year);
    // The tariff formula of the year's rules.
    void Tariff(const TaxYear& year);
    // The tariff shape shared by 2004 and 2005/2006, with the year's constants.
    void ProgressiveTariffTax(const ProgressiveTariff& tariff);
    // From 2005: a share of the year's pension basis, capped, then the pay period's share.
    void PensionAllowance(double annualBasis, double share, double annualCapInCents);
    // The age relief: a share of the wage without pensions, capped per pay period.
    void AgeRelief(double share, double annualCapInCents);
    // The pay for several years' work is taxed at most as the whole payment; then
    // its surcharge and church-tax base.
    void FinishPayForSeveralYears();
};
