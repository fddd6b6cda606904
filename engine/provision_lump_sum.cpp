#include <cmath>

#include "rounding.h"
#include "steuer_berechnung.h"

// The provision lump sum by the rules in force before 2005: 20 % of the wage,
// split into the advance deduction and two staged maxima; employees outside the
// statutory pension insurance get at most the shortened lump sum.
void CSteuerBerechnung::MVSP() {
    double base;
    if (Year == 2002) {
        base = ZRE4VPStepTop;
    } else if (Year == 2006 && KENNZ == 1) {
        base = ZRE4VP1;
    } else {
        base = ZRE4VP;
    }
    VSPO = base * 0.2;
    VSPVOR = 3068 * KZTAB;
    VSPMAX1 = 1334 * KZTAB;
    VSPMAX2 = 667 * KZTAB;
    VSPKURZ = 1134 * KZTAB;

    if (Input.KRV) {
        if (VSPO > VSPKURZ) {
            VSP = VSPKURZ;
        } else {
            VSP = VSPO;
            if (Year == 2006) VSP = Round0(VSPO);
        }
    } else {
        UMVSP();
    }

    if (Year == 2002) {
        StepScratch = VSP;
        RoundStepScratchToTableStep();
        VSP = StepScratch;
    }
}

// The lump sum for employees in the statutory pension insurance: the advance
// deduction less 16 % of the wage, then the first maximum in full and half of the
// rest up to the second maximum.
void CSteuerBerechnung::UMVSP() {
    double reductionBase;
    if (Year == 2002) {
        reductionBase = ZRE4VPStepTop;
    } else if (KENNZ == 1) {
        reductionBase = ZRE4VP1;
    } else {
        reductionBase = ZRE4VP;
    }
    VSPVOR = VSPVOR - reductionBase * 0.16;
    if (VSPVOR < 0) VSPVOR = 0;

    if (VSPO > VSPVOR) {
        VSP = VSPVOR;
        VSPREST = VSPO - VSPVOR;
        if (VSPREST > VSPMAX1) {
            VSP = VSP + VSPMAX1;
            VSPREST = Round0((VSPREST - VSPMAX1) * 0.5);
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

    if (Year == 2005 || Year == 2006) VSP = Round0(VSP);
}

// The lump sum from 2005 on: a share of the pension contributions (none outside the
// statutory pension insurance) plus the health share capped at 1500 euro, compared
// with the old lump sum; the larger one applies.
void CSteuerBerechnung::UPEVP() {
    ZRE4VP = ZRE4;
    double VSP1;
    if (Input.KRV) {
        VSP1 = 0;
    } else if (Year == 2006) {
        if (ZRE4 > 63000) ZRE4VP = 63000;
        VSP1 = (ZRE4VP * 0.24) * 0.0975;
    } else {
        if (ZRE4 > 62400) ZRE4VP = 62400;
        VSP1 = (ZRE4VP * 0.2) * 0.0975;
    }

    double VSP2 = ZRE4VP * 0.11;
    if (VSP2 > 1500 * KZTAB) VSP2 = 1500 * KZTAB;
    const double VSPN = Round0(VSP2 + VSP1);

    MVSP();
    if (VSPN > VSP) VSP = VSPN;
}
