// One severance calculation on any field values: any finite amounts, any
// integers for the years of service, the birth date, today's date and the
// selections. It must finish without undefined behaviour.
#include <cstdint>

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
    auto near = [&input](int base, int spread) { return input.Flag() ? input.Int32() : base + input.Choice(spread); };
    in.serviceYears = near(0, 60);
    in.birthDay = near(0, 33);
    in.birthMonth = near(0, 14);
    in.birthYear = near(1900, 120);
    in.today.year = near(2000, 10);
    in.today.month = near(0, 14);
    in.today.day = near(0, 33);
    in.yearIndex = near(0, 6);
    in.taxClassIndex = near(0, 7);
    in.churchIndex = near(0, 4);
    in.socialIndex = near(0, 3);
    in.fullTaxation = input.Flag();
    CalcSeverance(in);
    return 0;
}
