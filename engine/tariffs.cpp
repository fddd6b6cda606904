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

// The tariff from 2004 on: a zero zone, two progression zones whose marginal
// rates rise linearly, and a linear top zone. Each bound is the first income of
// the zone above it.
struct ProgressiveTariff {
    double firstZoneBound;
    double secondZoneBound;
    double topZoneBound;
    double firstZoneOffset;   // Y = (X - offset) × 0.0001 in the first zone
    double firstZoneSlope;    // RW = Y × slope + base; tax = RW × Y
    double firstZoneBase;
    double secondZoneOffset;  // Y = (X - offset) × 0.0001 in the second zone
    double secondZoneSlope;   // RW = (Y × slope + base) × Y; tax = RW + start tax
    double secondZoneBase;
    double secondZoneStartTax;
    double topRate;           // tax = X × rate - deduction
    double topDeduction;
};

namespace {

constexpr ProgressiveTariff kTariff2004{7665, 12740, 52152, 7664, 793.1, 1600, 12739, 265.785, 2405, 1016, 0.45, 8845};
constexpr ProgressiveTariff kTariff2005{7665, 12740, 52152, 7664, 883.74, 1500, 12739, 228.74, 2397, 989, 0.42, 7914};

}  // namespace

void CSteuerBerechnung::UPTAB04() { ProgressiveTariffTax(kTariff2004); }

// 2005 and 2006 share one tariff.
void CSteuerBerechnung::UPTAB05() { ProgressiveTariffTax(kTariff2005); }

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
