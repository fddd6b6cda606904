#include "severance_calc.h"

#include <cmath>
#include <cstdint>

#include "steuer_berechnung.h"

namespace {

// Width in euro of a step of the 2002 wage-tax tables.
constexpr int kTableStep = 36;

// Whole years of age on `today`. Computed in 64 bits, so that no birth year an
// edit field can hold overflows.
std::int64_t AgeOnDate(const SeveranceInput& input) {
    const CalendarDate& today = input.today;
    std::int64_t age = std::int64_t{today.year} - input.birthYear - 1;
    const bool birthdayReached = today.month > input.birthMonth ||
                                 (today.month == input.birthMonth && today.day >= input.birthDay);
    if (birthdayReached) age += 1;
    return age;
}

// The tax-free part of a severance in euro: it grows with age and years of
// service, and was abolished for 2006.
double TaxFreeAllowance(int yearIndex, std::int64_t age, int serviceYears) {
    if (yearIndex == 4) return 0.0;
    if (serviceYears >= 20 && age >= 55) return 11000.0;
    if (serviceYears >= 15 && age >= 50) return 9000.0;
    return 7200.0;
}

double ChurchTaxRate(int churchIndex) {
    if (churchIndex == 1) return 8.0;
    if (churchIndex == 2) return 9.0;
    return 0.0;
}

// The year whose rules the engine applies; 2003 kept the rules of 2002.
int EngineYear(int yearIndex) {
    if (yearIndex == 1) return 2002;
    return yearIndex + 2002;
}

// The three amounts of one engine run, in euro.
struct RunTaxes {
    double wageTax;
    double surcharge;
    double churchTax;
};

RunTaxes TaxesOfRun(const COutputParms& output, double churchRate) {
    const double bk = output.BK;
    return RunTaxes{
        output.LSTLZZ * 0.01,
        output.SOLZLZZ * 0.01,
        (bk - (100.0 - churchRate) * bk * 0.01) * 0.01,
    };
}

}  // namespace

COutputParms WageTaxEngine::Run(int year, int tableStep, const CInputParms& input) const {
    CSteuerBerechnung engine;
    engine.Year = year;
    engine.TableStep = tableStep;
    engine.Input = input;
    engine.Berechne();
    return engine.Output;
}

SeveranceResult CalcSeverance(const SeveranceInput& input) {
    return CalcSeverance(input, WageTaxEngine{});
}

SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine) {
    double wageRE4 = input.wage * 100 - input.allowances * 100;
    if (wageRE4 < 0) wageRE4 = 0;

    const std::int64_t age = AgeOnDate(input);
    const double allowance = TaxFreeAllowance(input.yearIndex, age, input.serviceYears);
    double taxable = input.severance - allowance;
    if (!(taxable > 0)) taxable = 0;
    const double churchRate = ChurchTaxRate(input.churchIndex);
    const int year = EngineYear(input.yearIndex);

    // Both runs share every input but the wage; the year is the pay period.
    CInputParms common;
    common.ALTER1 = age >= 65;
    common.LZZ = 1;
    common.KRV = input.socialIndex != 0;
    common.R = input.churchIndex > 0 ? 1 : 0;
    common.STKL = input.taxClassIndex + 1;

    CInputParms wageRun = common;
    wageRun.RE4 = wageRE4;
    const RunTaxes onWage = TaxesOfRun(engine.Run(year, kTableStep, wageRun), churchRate);

    CInputParms severanceRun = common;
    SeveranceResult result;
    if (input.fullTaxation) {
        severanceRun.RE4 = taxable * 100 + wageRE4;
        const RunTaxes onAll = TaxesOfRun(engine.Run(year, kTableStep, severanceRun), churchRate);
        result.wageTax = onAll.wageTax - onWage.wageTax;
        result.solidaritySurcharge = onAll.surcharge - onWage.surcharge;
        result.churchTax = onAll.churchTax - onWage.churchTax;
    } else {
        // One fifth of the severance is taxed on top of the wage; the tax on
        // that fifth, taken five times, is the tax on the whole severance.
        severanceRun.RE4 = wageRE4 + taxable * 0.2 * 100;
        const RunTaxes onFifth = TaxesOfRun(engine.Run(year, kTableStep, severanceRun), churchRate);
        result.wageTax = std::fabs(onFifth.wageTax - onWage.wageTax) * 5;
        result.solidaritySurcharge = std::fabs(onFifth.surcharge - onWage.surcharge) * 5;
        result.churchTax = std::fabs(onFifth.churchTax - onWage.churchTax) * 5;
    }

    // The net severance starts from the severance as entered, tax-free part included.
    result.netSeverance =
        ((input.severance - result.wageTax) - result.solidaritySurcharge) - result.churchTax;
    return result;
}
