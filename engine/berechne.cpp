#include "steuer_berechnung.h"

void CSteuerBerechnung::Berechne() {
    const TaxYear year = Rules();
    if (year.CalculationClearsWholePaymentMark()) KENNZ = 0;

    MRE4();
    if (year.PensionStepLeavesWageBases()) {
        PeriodZRE4VP = Input.RE4 - FVB - ALTE;
        PeriodZRE4 = PeriodZRE4VP - Input.WFUNDF + Input.HINZUR;
    }
    ToAnnual();
    MZTABFB();

    // The wage tax of the pay period is computed without child allowances.
    MLSTJAHR();
    LSTJAHR = ST;
    AnnualAmount = ST * 100;
    ToPeriod();
    Output.LSTLZZ = PeriodAmount;

    // Surcharge and church tax are computed on the tax after child allowances.
    if (Input.ZKF > 0) {
        ZTABFB = ZTABFB + KFB;
        MLSTJAHR();
        JBMG = ST;
    } else {
        JBMG = LSTJAHR;
    }
    MSOLZ();

    // 2002 computes no other payments: their outputs stay 0.
    if (year.ComputesOtherPayments()) {
        MSONST();
        MVMT();
    }
}

void CSteuerBerechnung::DeriveRules() {
    rules_ = TaxYear::Of(Year);
    rulesYear_ = Year;
}
