#include "withholding_view.h"

#include "chart_runs.h"

std::optional<WithholdingView> EmployerWithholding(const SeveranceInput& input,
                                                   const SeveranceResult& result) {
    // The same withholding and refund as lohmira-calc's withholding view.
    const std::optional<ChartWithholding> withholding = SeveranceWithholding(input, result);
    if (!withholding || !withholding->computed) return std::nullopt;
    WithholdingView view;
    view.withheld = WithheldTotal(*withholding);
    view.refund = ExpectedRefund(*withholding, result);
    return view;
}
