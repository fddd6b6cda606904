#pragma once

#include <optional>

#include "severance_calc.h"

// What the employer withholds on the severance at payout, by the chart of its
// year, beside the estimate after the income-tax assessment.
struct WithholdingView {
    double withheld = 0.0;  // wage tax, surcharge and church tax withheld, euro
    // What the employee can expect back with the income-tax return (below 0: pay
    // more): the withheld total less the estimate's total of the chosen method.
    double refund = 0.0;
};

// Empty for a year without a chart (2002 to 2005), and when the chart refused
// the inputs.
std::optional<WithholdingView> EmployerWithholding(const SeveranceInput& input,
                                                   const SeveranceResult& result);
