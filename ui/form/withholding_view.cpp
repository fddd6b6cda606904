#include "withholding_view.h"

#include "chart_runs.h"

std::optional<WithholdingView> EmployerWithholding(const SeveranceInput& input, const SeveranceResult& result) {
    // The age as the estimate took it; the age relief from 65 on the day the age is taken.
    const ChartAgeFacts age{result.age, result.age >= 65, input.birthYear};
    // The employer withholds on the annual wage less the allowances on the tax card.
    const double wage = input.wage - input.allowances;
    const double wageCents = wage > 0 ? wage * 100 : 0.0;
    const std::optional<ChartWithholding> withholding =
        WithholdingOnSeverance(input, age, wageCents, result.taxableSeverance * 100);
    if (!withholding || !withholding->computed) return std::nullopt;
    WithholdingView view;
    view.withheld = withholding->wageTax + withholding->surcharge + withholding->churchTax;
    view.refund = view.withheld - (result.wageTax + result.solidaritySurcharge + result.churchTax);
    return view;
}
