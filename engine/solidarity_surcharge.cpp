#include <cmath>

#include "steuer_berechnung.h"

// Solidarity surcharge and church-tax base of the pay period from the annual tax
// JBMG. The surcharge is 5.5 % of the tax, nothing up to the exemption limit, and
// in the phase-in zone above it at most 20 % of the excess.
void CSteuerBerechnung::MSOLZ() {
    SOLZFREI = KZTAB * 972;
    if (JBMG > SOLZFREI) {
        SOLZJ = JBMG * 0.055;
        if (Year == 2006) SOLZJ = std::floor(SOLZJ);
        SOLZMIN = (JBMG - SOLZFREI) * 0.2;
        if (SOLZMIN < SOLZJ) SOLZJ = SOLZMIN;
        AnnualAmount = SOLZJ * 100;
        ToPeriod();
        Output.SOLZLZZ = PeriodAmount;
    } else {
        Output.SOLZLZZ = 0;
    }

    if (Input.R > 0) {
        AnnualAmount = JBMG * 100;
        ToPeriod();
        Output.BK = PeriodAmount;
    } else {
        Output.BK = 0;
    }
}
