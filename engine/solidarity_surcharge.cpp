#include <cmath>

#include "steuer_berechnung.h"

// Solidarity surcharge and church-tax base of the pay period from the annual tax
// JBMG. The surcharge is a rate of the tax (5.5 %), nothing up to the exemption
// limit, and in the phase-in zone above it at most a share (20 %) of the excess.
void CSteuerBerechnung::MSOLZ() {
    const TaxYear year = Rules();
    const YearConstants::Surcharge& surcharge = year.Constants().surcharge;
    SOLZFREI = KZTAB * surcharge.exemptionLimit;
    if (JBMG > SOLZFREI) {
        SOLZJ = JBMG * surcharge.rate;
        if (year.FloorsSurchargeToWholeEuro()) SOLZJ = std::floor(SOLZJ);
        SOLZMIN = (JBMG - SOLZFREI) * surcharge.phaseInShare;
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
