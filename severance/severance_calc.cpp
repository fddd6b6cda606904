#include "severance_calc.h"

#include <cmath>
#include <cstdint>

namespace {

// Width in euro of a step of the 2002 wage-tax tables.
constexpr int kTableStep = 36;

// The lists of the dialog: "2002" to "2006", tax classes I to VI, church tax
// "keine", "8%", "9%", social insurance "Ja", "Nein".
constexpr int kYearCount = 5;
constexpr int kTaxClassCount = 6;
constexpr int kChurchCount = 3;
constexpr int kSocialCount = 2;
constexpr int kFirstYear = 2002;
constexpr int kYearIndex2006 = 4;

// The day the age is taken on: the date of calculation, but at the latest the
// last day of the year of calculation.
CalendarDate AgeDate(const CalendarDate& today, int calculationYear) {
    if (today.year > calculationYear) return CalendarDate{calculationYear, 12, 31};
    return today;
}

// Whole years of age on `date`. Computed in 64 bits, so that no birth year an
// edit field can hold overflows.
std::int64_t AgeOn(const CalendarDate& date, const SeveranceInput& input) {
    std::int64_t age = std::int64_t{date.year} - input.birthYear - 1;
    const bool birthdayReached = date.month > input.birthMonth ||
                                 (date.month == input.birthMonth && date.day >= input.birthDay);
    if (birthdayReached) age += 1;
    return age;
}

// The tax-free part of a severance in euro: it grows with age and years of
// service, and was abolished for 2006.
double TaxFreePart(int yearIndex, std::int64_t age, int serviceYears) {
    if (yearIndex == kYearIndex2006) return 0.0;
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
    if (yearIndex == 1) return kFirstYear;
    return yearIndex + kFirstYear;
}

SeveranceRun RunEngine(const IWageTaxEngine& engine, int year, const CInputParms& input,
                       double churchRate) {
    SeveranceRun run{engine.Run(year, kTableStep, input)};
    const COutputParms& output = run.engine.Output;
    const double bk = output.BK;
    run.wageTax = output.LSTLZZ * 0.01;
    run.surcharge = output.SOLZLZZ * 0.01;
    run.churchTax = (bk - (100.0 - churchRate) * bk * 0.01) * 0.01;
    return run;
}

}  // namespace

CSteuerBerechnung WageTaxEngine::Run(int year, int tableStep, const CInputParms& input) const {
    CSteuerBerechnung engine;
    engine.Year = year;
    engine.TableStep = tableStep;
    engine.Input = input;
    engine.Berechne();
    return engine;
}

SeveranceResult CalcSeverance(const SeveranceInput& input) {
    return CalcSeverance(input, WageTaxEngine{});
}

SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine) {
    const int yearIndex = PositionInList(input.yearIndex, kYearCount);
    const int taxClassIndex = PositionInList(input.taxClassIndex, kTaxClassCount);
    const int churchIndex = PositionInList(input.churchIndex, kChurchCount);
    const int socialIndex = PositionInList(input.socialIndex, kSocialCount);

    double wageRE4 = input.wage * 100 - input.allowances * 100;
    if (wageRE4 < 0) wageRE4 = 0;

    SeveranceResult result;
    result.ageDate = AgeDate(input.today, kFirstYear + yearIndex);
    result.age = AgeOn(result.ageDate, input);
    result.taxFreePart = TaxFreePart(yearIndex, result.age, input.serviceYears);
    result.taxableSeverance = input.severance - result.taxFreePart;
    if (!(result.taxableSeverance > 0)) result.taxableSeverance = 0;
    result.churchRate = ChurchTaxRate(churchIndex);
    result.engineYear = EngineYear(yearIndex);
    const double taxable = result.taxableSeverance;

    // Both runs share every input but the wage; the year is the pay period.
    CInputParms common;
    common.ALTER1 = result.age >= 65;
    common.LZZ = 1;
    common.KRV = socialIndex != 0;
    common.R = churchIndex > 0 ? 1 : 0;
    common.STKL = taxClassIndex + 1;

    CInputParms wageRun = common;
    wageRun.RE4 = wageRE4;
    result.wageRun = RunEngine(engine, result.engineYear, wageRun, result.churchRate);
    const SeveranceRun& onWage = result.wageRun;

    CInputParms severanceRun = common;
    if (input.fullTaxation) {
        severanceRun.RE4 = taxable * 100 + wageRE4;
        result.severanceRun = RunEngine(engine, result.engineYear, severanceRun, result.churchRate);
        const SeveranceRun& onAll = result.severanceRun;
        result.wageTax = onAll.wageTax - onWage.wageTax;
        result.solidaritySurcharge = onAll.surcharge - onWage.surcharge;
        result.churchTax = onAll.churchTax - onWage.churchTax;
    } else {
        // One fifth of the severance is taxed on top of the wage; the tax on
        // that fifth, taken five times, is the tax on the whole severance.
        severanceRun.RE4 = wageRE4 + taxable * 0.2 * 100;
        result.severanceRun = RunEngine(engine, result.engineYear, severanceRun, result.churchRate);
        const SeveranceRun& onFifth = result.severanceRun;
        result.wageTax = std::fabs(onFifth.wageTax - onWage.wageTax) * 5;
        result.solidaritySurcharge = std::fabs(onFifth.surcharge - onWage.surcharge) * 5;
        result.churchTax = std::fabs(onFifth.churchTax - onWage.churchTax) * 5;
    }

    // The net severance starts from the severance as entered, tax-free part included.
    result.netSeverance =
        ((input.severance - result.wageTax) - result.solidaritySurcharge) - result.churchTax;
    return result;
}
