#include <cmath>

#include "steuer_berechnung.h"

void CSteuerBerechnung::Tariff(const TaxYear& year) {
    if (year.TaxesTableSteps()) {
        UPTAB02();
    } else {
        ProgressiveTariffTax(year.Constants().tariff);
    }
}

// The annual income tax ST of the annual wage: less the table allowances and the
// provision lump sum, cut to the tariff argument X, then the tariff (or the
// class V/VI computation).
void CSteuerBerechnung::MLSTJAHR() {
    const TaxYear year = Rules();
    if (Input.STKL >= 5) {
        VSP = 0;
    } else if (year.ProvisionLumpSum() == ProvisionLumpSumRules::LargerOfStagedAndContributions) {
        LumpSumFromContributions(year);
    } else {
        StagedLumpSum(year);
    }

    const double wage = year.TaxesTableSteps() ? ZRE4Step : ZRE4;
    ZVE = wage - ZTABFB - VSP;

    const double lowerLimit = year.TaxesTableSteps() ? TableStep : 1;
    if (ZVE < lowerLimit) {
        ZVE = 0;
        X = 0;
    } else if (year.TaxesTableSteps()) {
        // The 2002 tables tax the middle of the TableStep-euro step that holds the income.
        StepScratch = ZVE / KZTAB;
        RoundStepScratchToTableStep();
        X = StepScratch + TableStep / 2;
    } else {
        X = std::floor(ZVE / KZTAB);
    }

    if (Input.STKL >= 5) {
        ClassFiveSixTax(year);
    } else {
        Tariff(year);
    }
}

// Tax classes V and VI: the tax of X by UP5_6, limited above the lower limit to
// the value there plus the top rate of the excess, and above the upper limit
// always so computed.
void CSteuerBerechnung::MST5_6() { ClassFiveSixTax(Rules()); }

void CSteuerBerechnung::ClassFiveSixTax(const TaxYear& year) {
    const YearConstants::ClassFiveSix& limits = year.Constants().classFiveSix;
    ZZX = X;
    if (ZZX > limits.upperLimit) {
        ZX = limits.upperLimit;
        ClassFiveSixRule(year);
        ST = std::floor(ST + (ZZX - limits.upperLimit) * limits.topRate);
        return;
    }
    ZX = ZZX;
    ClassFiveSixRule(year);
    if (ZZX > limits.lowerLimit) {
        VERGL = ST;
        ZX = limits.lowerLimit;
        ClassFiveSixRule(year);
        HOCH = std::floor(ST + (ZZX - limits.lowerLimit) * limits.topRate);
        ST = HOCH < VERGL ? HOCH : VERGL;
    }
}

// Twice the difference of the tariff at 1.25 and 0.75 times ZX, at least the
// minimum rate of ZX.
void CSteuerBerechnung::UP5_6() { ClassFiveSixRule(Rules()); }

void CSteuerBerechnung::ClassFiveSixRule(const TaxYear& year) {
    X = ZX * 1.25;
    Tariff(year);
    ST1 = ST;
    X = ZX * 0.75;
    Tariff(year);
    ST2 = ST;
    DIFF = (ST1 - ST2) * 2;
    MIST = std::floor(ZX * year.Constants().classFiveSix.minimumRate);
    ST = MIST > DIFF ? MIST : DIFF;
}
