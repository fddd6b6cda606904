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

void CSteuerBerechnung::UPTAB04() {
    double v;
    if (X < 7665) {
        ST = 0;
        return;
    } else if (X < 12740) {
        Y = (X - 7664) * 0.0001;
        RW = Y * 793.1 + 1600;
        v = RW * Y;
    } else if (X < 52152) {
        Y = (X - 12739) * 0.0001;
        RW = (Y * 265.785 + 2405) * Y;
        v = RW + 1016;
    } else {
        v = X * 0.45 - 8845;
    }
    ST = std::floor(v);
    ST = KZTAB * ST;
}

void CSteuerBerechnung::UPTAB05() {
    double v;
    if (X < 7665) {
        ST = 0;
        return;
    } else if (X < 12740) {
        Y = (X - 7664) * 0.0001;
        RW = Y * 883.74 + 1500;
        v = RW * Y;
    } else if (X < 52152) {
        Y = (X - 12739) * 0.0001;
        RW = (Y * 228.74 + 2397) * Y;
        v = RW + 989;
    } else {
        v = X * 0.42 - 7914;
    }
    ST = std::floor(v);
    ST = KZTAB * ST;
}
