#include <cmath>

#include "steuer_berechnung.h"

namespace {

// The limits of the class V/VI computation: up to L2 and above L1 the tax follows
// the one-and-a-quarter / three-quarter rule with a minimum rate; above the limits
// the top rate applies to the excess.
struct ClassFiveSixLimits {
    double upper;        // L1
    double lower;        // L2
    double topRate;      // r
    double minimumRate;  // m
};

ClassFiveSixLimits LimitsOf(int year) {
    switch (year) {
        case 2002: return {27306, 8946, 0.485, 0.199};
        case 2004: return {26072, 9228, 0.45, 0.16};
        default: return {25812, 9144, 0.42, 0.15};  // 2005 and 2006
    }
}

}  // namespace

void CSteuerBerechnung::Tariff() {
    switch (Year) {
        case 2002: UPTAB02(); break;
        case 2004: UPTAB04(); break;
        default: UPTAB05(); break;  // 2005 and 2006
    }
}

// The annual income tax ST of the annual wage: less the table allowances and the
// provision lump sum, cut to the tariff argument X, then the tariff (or the
// class V/VI computation).
void CSteuerBerechnung::MLSTJAHR() {
    if (Input.STKL >= 5) {
        VSP = 0;
    } else if (Year == 2005 || Year == 2006) {
        UPEVP();
    } else {
        MVSP();
    }

    const double wage = Year == 2002 ? ZRE4Step : ZRE4;
    ZVE = wage - ZTABFB - VSP;

    const double lowerLimit = Year == 2002 ? TableStep : 1;
    if (ZVE < lowerLimit) {
        ZVE = 0;
        X = 0;
    } else if (Year == 2002) {
        // The 2002 tables tax the middle of the TableStep-euro step that holds the income.
        StepScratch = ZVE / KZTAB;
        RoundStepScratchToTableStep();
        X = StepScratch + TableStep / 2;
    } else {
        X = std::floor(ZVE / KZTAB);
    }

    if (Input.STKL >= 5) {
        MST5_6();
    } else {
        Tariff();
    }
}

// Tax classes V and VI: the tax of X by UP5_6, limited above L2 to the value at L2
// plus the top rate of the excess, and above L1 always so computed.
void CSteuerBerechnung::MST5_6() {
    const ClassFiveSixLimits limits = LimitsOf(Year);
    ZZX = X;
    if (ZZX > limits.upper) {
        ZX = limits.upper;
        UP5_6();
        ST = std::floor(ST + (ZZX - limits.upper) * limits.topRate);
        return;
    }
    ZX = ZZX;
    UP5_6();
    if (ZZX > limits.lower) {
        VERGL = ST;
        ZX = limits.lower;
        UP5_6();
        HOCH = std::floor(ST + (ZZX - limits.lower) * limits.topRate);
        ST = HOCH < VERGL ? HOCH : VERGL;
    }
}

// Twice the difference of the tariff at 1.25 and 0.75 times ZX, at least the
// minimum rate of ZX.
void CSteuerBerechnung::UP5_6() {
    X = ZX * 1.25;
    Tariff();
    ST1 = ST;
    X = ZX * 0.75;
    Tariff();
    ST2 = ST;
    DIFF = (ST1 - ST2) * 2;
    MIST = std::floor(ZX * LimitsOf(Year).minimumRate);
    ST = MIST > DIFF ? MIST : DIFF;
}
