// One severance calculation on any field values: any finite amounts, any
// integers for the years of service, the birth date, today's date and the
// choices, and the inputs of the flow-chart years (children, health insurance,
// additional rate). It must finish without undefined behaviour and without an
// exception, in the tariff years and in the chart years, and so must the
// employer's withholding beside it.
#include <cstdint>
#include <optional>

#include "fuzz_input.h"
#include "severance_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    SeveranceInput in;
    in.wage = input.FiniteDouble();
    in.allowances = input.FiniteDouble();
    in.severance = input.FiniteDouble();
    // Mostly plausible numbers, so that the calculation gets past its checks,
    // sometimes any integer at all.
    auto near = [&input](int base, int spread) {
        return input.Flag() ? input.Int32() : base + input.Choice(spread);
    };
    in.serviceYears = near(0, 60);
    in.birthDay = near(0, 33);
    in.birthMonth = near(0, 14);
    in.birthYear = near(1900, 120);
    in.today.year = near(2000, 10);
    in.today.month = near(0, 14);
    in.today.day = near(0, 33);
    // Mostly a year of the list, and then mostly a chart year.
    in.year = input.Flag() ? near(2001, 27) : 2007 + input.Choice(20);
    in.taxClass = near(0, 8);
    in.churchRate = near(0, 10);
    in.insured = input.Flag();
    in.agreedBefore2006 = input.Flag();
    in.fullTaxation = input.Flag();
    in.children = input.Flag() ? input.Choice(20) * 0.5 : input.FiniteDouble();
    if (input.Flag()) in.childless = input.Flag();
    if (input.Flag()) in.childrenUnder25 = input.Flag() ? input.Choice(8) : input.Int32();
    in.health = input.Flag() ? HealthInsurance::Private : HealthInsurance::Statutory;
    in.privatePremium = input.FiniteDouble();
    if (input.Flag()) in.additionalRate = input.FiniteDouble();
    in.eastPensionCeiling = input.Flag();
    const SeveranceResult result = CalcSeverance(in);
    const std::optional<ChartWithholding> withheld = SeveranceWithholding(in, result);
    if (withheld) ExpectedRefund(*withheld, result);
    return 0;
}
