#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "steuer_berechnung.h"

// The benchmarks' mixed set of wage-tax cases: for each year, classes I to VI,
// pay periods 1 to 4, with and without pensions and age relief, other payments
// and pay for several years. `wholeCents` rounds the wages to whole cents, as a
// flow chart reads them, so that the engine and a chart compute the same cases.
inline std::vector<CSteuerBerechnung> MixedWageSet(std::span<const int> years, bool wholeCents) {
    std::vector<CSteuerBerechnung> set;
    const double periodDivisor[] = {1, 1, 12, 52, 360};
    const auto cents = [wholeCents](double value) { return wholeCents ? std::round(value) : value; };
    int variant = 0;
    for (int year : years) {
        for (int taxClass = 1; taxClass <= 6; ++taxClass) {
            for (int payPeriod = 1; payPeriod <= 4; ++payPeriod) {
                for (int extras = 0; extras < 4; ++extras, ++variant) {
                    CSteuerBerechnung engine;
                    engine.Year = year;
                    engine.TableStep = 36;
                    auto& in = engine.Input;
                    in.LZZ = payPeriod;
                    in.STKL = taxClass;
                    in.R = variant % 2;
                    in.KRV = variant % 3 == 0;
                    in.ZKF = taxClass <= 4 ? variant % 3 : 0;
                    in.RE4 = cents((1500000.0 + 700000.0 * (variant % 13)) / periodDivisor[payPeriod]);
                    if (extras & 1) {  // pensions and age relief
                        in.ALTER1 = true;
                        in.VBEZ = cents(in.RE4 * 0.5);
                        in.VBEZM = 150000;
                        in.ZMVB = 12;
                        in.VJAHR = 2005;
                        in.AJAHR = 2006;
                        in.JVBEZ = 1800000;
                    }
                    if (extras & 2) {  // other payments and pay for several years
                        in.JRE4 = 1500000.0 + 700000.0 * (variant % 13);
                        in.SONSTB = 300000;
                        in.VMT = 1000000;
                    }
                    set.push_back(engine);
                }
            }
        }
    }
    return set;
}
