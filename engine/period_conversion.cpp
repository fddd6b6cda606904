#include <cmath>

#include "rounding.h"
#include "steuer_berechnung.h"

// An annual amount in cents turned into the pay period: cut down (PeriodAmount)
// and rounded to whole cents (PeriodAmountRounded). The factors are the doubles
// nearest 1/12, 7/360 and 1/360.
void CSteuerBerechnung::ToPeriod() {
    double factor;
    switch (Input.LZZ) {
    case 1:
        PeriodAmount = AnnualAmount;
        PeriodAmountRounded = AnnualAmount;
        return;
    case 2: factor = 0.08333333333333333; break;
    case 3: factor = 0.019444444444444445; break;
    default: factor = 0.002777777777777778; break;
    }
    PeriodAmount = std::floor(AnnualAmount * factor);
    PeriodAmountRounded = Round0(AnnualAmount * factor);
}

namespace {

// A pay-period amount in cents as whole euro per year, rounded down. The small
// additions make up for the cents lost when the annual amount was divided down.
double PeriodCentsToAnnualEuro(double cents, int payPeriod) {
    switch (payPeriod) {
    case 1: return std::floor(cents * 0.01);
    case 2: return std::floor((cents + 0.67) * 0.12);
    case 3: return std::floor((cents + 0.89) * 0.5142857142857142);
    default: return std::floor((cents + 0.56) * 3.6);
    }
}

}  // namespace

void CSteuerBerechnung::ToAnnual() {
    const TaxYear year = Rules();
    ZRE4 = PeriodCentsToAnnualEuro(PeriodZRE4, Input.LZZ);
    ZRE4VP = PeriodCentsToAnnualEuro(PeriodZRE4VP, Input.LZZ);
    if (year.CountsAnnualPensions()) ZVBEZ = PeriodCentsToAnnualEuro(Input.VBEZ - FVB, Input.LZZ);

    if (!(ZRE4 > 0)) ZRE4 = 0;
    if (year.CountsAnnualPensions() && !(ZVBEZ > 0)) ZVBEZ = 0;

    if (!year.TaxesTableSteps()) return;
    // The 2002 tables go in steps of TableStep euro: the wage counts at the foot of
    // its step, the wage for the provision lump sum at the top of its step.
    StepScratch = ZRE4;
    RoundStepScratchToTableStep();
    ZRE4Step = StepScratch;
    StepScratch = ZRE4VP;
    RoundStepScratchToTableStep();
    ZRE4VPStepTop = TableStep + StepScratch - 1;
}

void CSteuerBerechnung::RoundStepScratchToTableStep() {
    StepScratch = TableStep * std::floor(StepScratch / TableStep);
}
