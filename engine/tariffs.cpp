#include <cmath>

#include "rounding.h"
#include "steuer_berechnung.h"

// The income-tax tariffs: X (taxable income of one share, euro) to ST. Each
// bound belongs to the zone above it. The tax of a zone is cut to whole euro and
// multiplied by the splitting factor KZTAB.

void CSteuerBerechnung::UPTAB02() {
    double v;
    if (X < 7236) {
        ST = 0;
        return;
    } else if (X < 9252) {
        Y = (X - 7200) * 0.0001;
        RW = Trunc3(Y * 768.85) + 1990;
        v = RW * Y;
    } else if (X < 55008) {
        Y = (X - 9216) * 0.0001;
        RW = Trunc3(Y * 278.65) + 2300;
        RW = Trunc3(RW * Y);
        v = RW + 432;
    } else {
        v = X * 0.485 - 9872;
    }
    ST = std::floor(v);
    ST = KZTAB * ST;
}

// The tariff from 2004 on (progressive_tariff.h), with the constants of the year.
void CSteuerBerechnung::UPTAB04() { ProgressiveTariffTax(YearConstantsOf(2004).tariff); }

// 2005 and 2006 share one tariff.
void CSteuerBerechnung::UPTAB05() { ProgressiveTariffTax(YearConstantsOf(2005).tariff); }

void CSteuerBerechnung::ProgressiveTariffTax(const ProgressiveTariff& tariff) {
    double v;
    if (X < tariff.firstZoneBound) {
        ST = 0;
        return;
    } else if (X < tariff.secondZoneBound) {
        Y = (X - tariff.firstZoneOffset) * 0.0001;
        RW = Y * tariff.firstZoneSlope + tariff.firstZoneBase;
        v = RW * Y;
    } else if (X < tariff.topZoneBound) {
        Y = (X - tariff.secondZoneOffset) * 0.0001;
        RW = (Y * tariff.secondZoneSlope + tariff.secondZoneBase) * Y;
        v = RW + tariff.secondZoneStartTax;
    } else {
        v = X * tariff.topRate - tariff.topDeduction;
    }
    ST = std::floor(v);
    ST = KZTAB * ST;
}
