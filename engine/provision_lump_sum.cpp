#include <cmath>

#include "rounding.h"
#include "steuer_berechnung.h"

// The staged provision lump sum: a share of the wage, split into the advance
// deduction and two staged maxima; employees outside the statutory pension
// insurance get at most the shortened lump sum.
void CSteuerBerechnung::MVSP() { StagedLumpSum(Rules()); }

void CSteuerBerechnung::StagedLumpSum(const TaxYear& year) {
    const YearConstants::StagedLumpSum& staged = year.Constants().stagedLumpSum;
    double base;
    if (year.TaxesTableSteps()) {
        base = ZRE4VPStepTop;
    } else if (year.ShareFollowsWholePaymentBase() && KENNZ == 1) {
        base = ZRE4VP1;
    } else {
        base = ZRE4VP;
    }
    VSPO = base * staged.share;
    VSPVOR = staged.advanceDeduction * KZTAB;
    VSPMAX1 = staged.firstMaximum * KZTAB;
    VSPMAX2 = staged.secondMaximum * KZTAB;
    VSPKURZ = staged.shortenedLumpSum * KZTAB;

    if (Input.KRV) {
        if (VSPO > VSPKURZ) {
            VSP = VSPKURZ;
        } else {
            VSP = VSPO;
            if (year.RoundsShareBelowShortenedLumpSum()) VSP = Round0(VSPO);
        }
    } else {
        StagedLumpSumInPensionInsurance(year);
    }

    if (year.TaxesTableSteps()) {
        StepScratch = VSP;
        RoundStepScratchToTableStep();
        VSP = StepScratch;
    }
}

// The lump sum for employees in the statutory pension insurance: the advance
// deduction less a share of the wage, then the first maximum in full and a share
// of the rest up to the second maximum.
void CSteuerBerechnung::UMVSP() { StagedLumpSumInPensionInsurance(Rules()); }

void CSteuerBerechnung::StagedLumpSumInPensionInsurance(const TaxYear& year) {
    const YearConstants::StagedLumpSum& staged = year.Constants().stagedLumpSum;
    double reductionBase;
    if (year.TaxesTableSteps()) {
        reductionBase = ZRE4VPStepTop;
    } else if (KENNZ == 1) {
        reductionBase = ZRE4VP1;
    } else {
        reductionBase = ZRE4VP;
    }
    VSPVOR = VSPVOR - reductionBase * staged.advanceDeductionReduction;
    if (VSPVOR < 0) VSPVOR = 0;

    if (VSPO > VSPVOR) {
        VSP = VSPVOR;
        VSPREST = VSPO - VSPVOR;
        if (VSPREST > VSPMAX1) {
            VSP = VSP + VSPMAX1;
            VSPREST = Round0((VSPREST - VSPMAX1) * staged.restShare);
            if (VSPREST > VSPMAX2) {
                VSP = VSP + VSPMAX2;
            } else {
                VSP = VSP + VSPREST;
            }
        } else {
            VSP = VSPVOR + VSPREST;
        }
    } else {
        VSP = VSPO;
    }

    if (year.RoundsStagedLumpSum()) VSP = Round0(VSP);
}

// The lump sum from 2005 on: a share of the pension contributions (none outside the
// statutory pension insurance) plus the health share, capped, compared with the
// staged lump sum; the larger one applies.
void CSteuerBerechnung::UPEVP() { LumpSumFromContributions(Rules()); }

void CSteuerBerechnung::LumpSumFromContributions(const TaxYear& year) {
    const YearConstants::ContributionLumpSum& contributions = year.Constants().contributionLumpSum;
    ZRE4VP = ZRE4;
    double VSP1;
    if (Input.KRV) {
        VSP1 = 0;
    } else {
        if (ZRE4 > contributions.pensionWageCeiling) ZRE4VP = contributions.pensionWageCeiling;
        VSP1 = (ZRE4VP * contributions.pensionShare) * contributions.pensionRate;
    }

    double VSP2 = ZRE4VP * contributions.healthShare;
    if (VSP2 > contributions.healthCap * KZTAB) VSP2 = contributions.healthCap * KZTAB;
    const double VSPN = Round0(VSP2 + VSP1);

    StagedLumpSum(year);
    if (VSPN > VSP) VSP = VSPN;
}
