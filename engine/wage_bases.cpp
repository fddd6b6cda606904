#include "pension_tables.h"
#include "rounding.h"
#include "steuer_berechnung.h"

void CSteuerBerechnung::MRE4() {
    switch (Rules().Pensions()) {
    case PensionRules::ShareOfPayPeriod: MRE4_2002_2004(); break;
    case PensionRules::ShareOfAnnualBasis: MRE4_2005(); break;
    case PensionRules::TablesByPensionStart: MRE4_2006(); break;
    }
}

// A share of the pensions tax-free up to an annual cap, and for employees of 64
// and over a share of the other wage up to a cap; then the pay-period wage bases.
void CSteuerBerechnung::MRE4_2002_2004() {
    const YearConstants& constants = Rules().Constants();
    if (Input.VBEZ == 0) {
        FVB = 0;
    } else {
        FVB = Round0(Input.VBEZ * constants.pensionAllowance.share);
        AnnualAmount = constants.pensionAllowance.annualCapInCents;
        ToPeriod();
        if (FVB > PeriodAmountRounded) FVB = PeriodAmountRounded;
    }

    if (!Input.ALTER1) {
        ALTE = 0;
    } else {
        AgeRelief(constants.ageRelief.share, constants.ageRelief.annualCapInCents);
    }

    PeriodZRE4VP = Input.RE4 - FVB - ALTE;
    PeriodZRE4 = PeriodZRE4VP - Input.WFUNDF + Input.HINZUR;
}

// 2005: the pension allowance is a share of the year's pension basis, at most the
// cap, turned into the pay period's share; the supplement is an amount a month
// for the months of pensions in an annual pay period, else the amount of a year.
void CSteuerBerechnung::MRE4_2005() {
    const YearConstants& constants = Rules().Constants();
    if (Input.VBEZ == 0) {
        FVB = 0;
        FVBZ = 0;
    } else {
        double VBEZB;
        if (Input.LZZ == 1) {
            VBEZB = Input.VBEZM * Input.ZMVB + Input.VBEZS;
            FVBZ = Input.ZMVB * constants.pensionAllowance.supplementPerMonth;
        } else {
            VBEZB = Input.VBEZM * 12 + Input.VBEZS;
            FVBZ = constants.pensionAllowance.supplementPerYear;
        }
        PensionAllowance(VBEZB, constants.pensionAllowance.share,
                         constants.pensionAllowance.annualCapInCents);
    }

    if (!Input.ALTER1) {
        ALTE = 0;
    } else {
        AgeRelief(constants.ageRelief.share, constants.ageRelief.annualCapInCents);
    }
}

// 2006: share, cap and supplement of the pension allowance come from the row of
// the year pensions began; the age relief from the row of the year after the
// 64th birthday. For a year with fewer than 12 pension months the cap and the
// supplement are prorated by month.
void CSteuerBerechnung::MRE4_2006() {
    using namespace pension;
    if (Input.VBEZ == 0) {
        FVB = 0;
        FVBZ = 0;
    } else {
        J = RowOfYear(Input.VJAHR);
        double VBEZB;
        if (Input.LZZ == 1 && Input.STERBE + Input.VKAPA > 0) {
            VBEZB = Input.ZMVB * Input.VBEZM + Input.VBEZS;
            HFVB = TAB2[J] * 100;
            FVBZ = TAB3[J];
        } else if (Input.LZZ == 1) {
            VBEZB = Input.VBEZM * Input.ZMVB + Input.VBEZS;
            HFVB = TAB2[J] * Input.ZMVB * 8.333333333333332;
            FVBZ = TAB3[J] * Input.ZMVB * 0.08333333333333333;
        } else {
            VBEZB = Input.VBEZM * 12 + Input.VBEZS;
            HFVB = TAB2[J] * 100;
            FVBZ = TAB3[J];
        }
        PensionAllowance(VBEZB, TAB1[J], HFVB);
    }

    if (!Input.ALTER1) {
        ALTE = 0;
    } else {
        K = RowOfYear(Input.AJAHR);
        AgeRelief(TAB4[K], TAB5[K] * 100);
    }
}

void CSteuerBerechnung::PensionAllowance(double annualBasis, double share, double annualCapInCents) {
    FVB = Round0(annualBasis * share);
    if (FVB > annualCapInCents) FVB = annualCapInCents;
    AnnualAmount = FVB;
    ToPeriod();
    FVB = PeriodAmountRounded;
}

void CSteuerBerechnung::AgeRelief(double share, double annualCapInCents) {
    BMG = Input.RE4 - Input.VBEZ;
    ALTE = Round0(BMG * share);
    AnnualAmount = annualCapInCents;
    ToPeriod();
    if (ALTE > PeriodAmountRounded) ALTE = PeriodAmountRounded;
}

// The pay-period wage bases of the other-payment flows, with the annual
// allowance and addition amount in place of the tax-card ones.
void CSteuerBerechnung::MRE4ABZ() {
    PeriodZRE4VP = Input.RE4 - FVB - ALTE;
    PeriodZRE4 = PeriodZRE4VP - Input.JFREIB + Input.JHINZU;
    if (Rules().AnnualWageBasesIncludeTableAllowances()) {
        ToAnnual();
        MZTABFB();
    }
}
