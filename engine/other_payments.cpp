#include <cmath>

#include "steuer_berechnung.h"

// The other-payment flows tax a payment as the difference of two annual taxes,
// without and with it, computed on annual values (LZZ = 1). They overwrite the
// pay-period inputs, so the driver runs them last.

double CSteuerBerechnung::AnnualTaxInCents() {
    MLSTJAHR();
    return ST * 100;
}

// Other payments (SONSTB): wage tax STS, surcharge SOLZS (5.5 %, no exemption
// limit, cut to whole cents) and church-tax base BKS.
void CSteuerBerechnung::MSONST() {
    if (!(Input.SONSTB > 0)) {
        Output.STS = 0;
        Output.SOLZS = 0;
        Output.BKS = 0;
        return;
    }

    const TaxYear year = Rules();

    // Tax on the annual wage without the payment.
    Input.VBEZ = Input.JVBEZ;
    Input.LZZ = 1;
    if (!year.OtherPaymentsUseAnnualWageBases()) {
        Input.WFUNDF = Input.JFREIB;
        Input.HINZUR = Input.JHINZU;
    }
    Input.RE4 = Input.JRE4;
    MRE4();
    if (year.OtherPaymentsUseAnnualWageBases()) MRE4ABZ();
    if (!year.AnnualWageBasesIncludeTableAllowances()) {
        ToAnnual();
        MZTABFB();
    }
    LST1 = AnnualTaxInCents();

    // Tax with the payment; the table allowances stay as they were unless the
    // wage bases recompute them.
    Input.VBEZ = Input.VBS + Input.JVBEZ;
    Input.RE4 = Input.JRE4 + Input.SONSTB;
    if (year.DeathBenefitJoinsSpecialPensions()) Input.VBEZS = Input.STERBE + Input.VBEZS;
    MRE4();
    if (year.OtherPaymentsUseAnnualWageBases()) MRE4ABZ();
    if (!year.AnnualWageBasesIncludeTableAllowances()) ToAnnual();
    LST2 = AnnualTaxInCents();

    Output.STS = LST2 - LST1;
    Output.SOLZS = std::floor(Output.STS * year.Constants().surcharge.rate);
    Output.BKS = Input.R > 0 ? Output.STS : 0;
}

// Pay for work of several years (VMT), from 2006 with the capital payments of
// pensions (VKAPA), by the one-fifth rule: five times the tax on a fifth of the
// payment, at most the tax on the whole payment.
void CSteuerBerechnung::MVMT() {
    const bool withCapitalPayments = Rules().PayForSeveralYearsWithCapitalPayments();
    const double payment = withCapitalPayments ? Input.VMT + Input.VKAPA : Input.VMT;
    if (!(payment > 0)) {
        Output.STV = 0;
        Output.SOLZV = 0;
        Output.BKV = 0;
        return;
    }

    // Every run is annual and includes the other payments.
    Input.VBEZ = Input.VBS + Input.JVBEZ;
    Input.LZZ = 1;
    Input.RE4 = Input.JRE4 + Input.SONSTB;
    if (withCapitalPayments) {
        MVMT_2006();
    } else {
        MVMT_2004_2005();
    }
}

void CSteuerBerechnung::MVMT_2004_2005() {
    const bool ownWageBases = Rules().OtherPaymentsUseAnnualWageBases();
    if (!ownWageBases) {
        Input.WFUNDF = Input.JFREIB;
        Input.HINZUR = Input.JHINZU;
    }

    // Without the payment.
    MRE4();
    if (ownWageBases) MRE4ABZ();
    ToAnnual();
    MZTABFB();
    LST1 = AnnualTaxInCents();

    // With the whole payment; its provision base is kept for the next run.
    Input.RE4 = (Input.JRE4 + Input.VMT) + Input.SONSTB;
    MRE4();
    if (ownWageBases) MRE4ABZ();
    ToAnnual();
    ZRE4VP1 = ZRE4VP;
    KENNZ = 1;
    LST3 = AnnualTaxInCents();

    // With a fifth of the payment. With their own wage bases the pension
    // allowance and the age relief stay those of the wage without the payment.
    if (!ownWageBases) {
        Input.RE4 = (Input.VMT * 0.2 + Input.JRE4) + Input.SONSTB;
        MRE4();
    } else {
        Input.RE4 = Input.JRE4 + Input.SONSTB;
        MRE4();
        Input.RE4 = (Input.VMT * 0.2 + Input.JRE4) + Input.SONSTB;
        MRE4ABZ();
    }
    ToAnnual();
    LST2 = AnnualTaxInCents();

    Output.STV = (LST2 - LST1) * 5;
    FinishPayForSeveralYears();
}

void CSteuerBerechnung::MVMT_2006() {
    // Without the payment.
    MRE4();
    MRE4ABZ();
    LST1 = AnnualTaxInCents();

    // With the whole payment, capital payments included as pensions.
    Input.VMT = Input.VMT + Input.VKAPA;
    Input.VBEZS = Input.VBEZS + Input.VKAPA;
    Input.VBEZ = Input.VBEZ + Input.VKAPA;
    Input.RE4 = (Input.VMT + Input.JRE4) + Input.SONSTB;
    MRE4();
    MRE4ABZ();
    ZRE4VP1 = ZRE4VP;
    KENNZ = 1;
    LST3 = AnnualTaxInCents();

    Input.VBEZ = Input.VBEZ - Input.VKAPA;
    MVMTFifth();
}

// Five times the tax on a fifth of the payment, at most the tax on the whole one.
// When the allowances use up the ordinary wage, the rest reduces the payment and
// the fifth is taxed alone.
void CSteuerBerechnung::MVMTFifth() {
    Input.RE4 = Input.JRE4 + Input.SONSTB;
    MRE4();
    const double rest = (Input.RE4 - Input.JFREIB) + Input.JHINZU;
    if (rest < 0) {
        Input.RE4 = (Input.VMT + rest) * 0.2;
        Input.JFREIB = 0;
        Input.JHINZU = 0;
        MRE4ABZ();
        LST2 = AnnualTaxInCents();
        Output.STV = LST2 * 5;
    } else {
        Input.RE4 = Input.VMT * 0.2 + Input.RE4;
        MRE4ABZ();
        LST2 = AnnualTaxInCents();
        Output.STV = (LST2 - LST1) * 5;
    }

    FinishPayForSeveralYears();
}

void CSteuerBerechnung::FinishPayForSeveralYears() {
    LST3 = LST3 - LST1;
    if (LST3 < Output.STV) Output.STV = LST3;

    Output.SOLZV = std::floor(Output.STV * Rules().Constants().surcharge.rate);
    Output.BKV = Input.R > 0 ? Output.STV : 0;
}
