#include "severance_calc.h"

#include <cmath>
#include <cstdint>

namespace {

// Width in euro of a step of the 2002 wage-tax tables.
constexpr int kTableStep = 36;

// The last year of the hand-written wage-tax rules; later years take them for now.
constexpr int kLastTariffYear = 2006;

// A value outside its list counts as the list's first item.
int YearOrFirst(int year) {
    return year >= kFirstSeveranceYear && year <= kLastSeveranceYear ? year : kFirstSeveranceYear;
}

int TaxClassOrFirst(int taxClass) {
    return taxClass >= 1 && taxClass <= 6 ? taxClass : 1;
}

int ChurchRateOrNone(int rate) {
    return rate == 8 || rate == 9 ? rate : 0;
}

// Whether `a` lies before `b` in the calendar, part by part.
bool Before(const CalendarDate& a, const CalendarDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

// The earliest birth year the calculation takes as a person's.
constexpr int kEarliestBirthYear = 1900;

// Whole years of age on `date`. Computed in 64 bits, so that no birth year an
// edit field can hold overflows.
std::int64_t AgeOn(const CalendarDate& date, const SeveranceInput& input) {
    std::int64_t age = std::int64_t{date.year} - input.birthYear - 1;
    const bool birthdayReached = date.month > input.birthMonth ||
                                 (date.month == input.birthMonth && date.day >= input.birthDay);
    if (birthdayReached) age += 1;
    return age;
}

// The tax-free part of a severance in euro, in three tiers: the base amount, more
// from age 50 with 15 years of service, most from age 55 with 20 years. 2002 and
// 2003 have their own amounts; 2006 abolished it, but a severance agreed before
// 2006 and paid before 2008 keeps the amounts of 2004 and 2005.
double TaxFreePart(int year, bool agreedBefore2006, std::int64_t age, int serviceYears) {
    struct Tiers {
        double base, from50, from55;
    };
    constexpr Tiers k2002{8181.0, 10226.0, 12271.0};
    constexpr Tiers k2004{7200.0, 9000.0, 11000.0};
    const bool keptAfter2005 = agreedBefore2006 && year <= 2007;
    if (year > 2005 && !keptAfter2005) return 0.0;
    const Tiers& tiers = year <= 2003 ? k2002 : k2004;
    if (serviceYears >= 20 && age >= 55) return tiers.from55;
    if (serviceYears >= 15 && age >= 50) return tiers.from50;
    return tiers.base;
}

// The year whose rules the engine applies: 2003 kept the rules of 2002, and the
// years after 2006 take the rules of 2006.
int EngineYear(int year) {
    if (year == 2003) return 2002;
    return year > kLastTariffYear ? kLastTariffYear : year;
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

CalendarDate AgeDateOf(const SeveranceInput& input) {
    const int year = YearOrFirst(input.year);
    if (input.today.year > year) return CalendarDate{year, 12, 31};
    return input.today;
}

bool IsPossibleBirth(const SeveranceInput& input) {
    const CalendarDate birth{input.birthYear, input.birthMonth, input.birthDay};
    return input.birthYear >= kEarliestBirthYear && !Before(AgeDateOf(input), birth);
}

SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine) {
    const int year = YearOrFirst(input.year);
    const int taxClass = TaxClassOrFirst(input.taxClass);
    const int churchRate = ChurchRateOrNone(input.churchRate);

    double wageRE4 = input.wage * 100 - input.allowances * 100;
    if (wageRE4 < 0) wageRE4 = 0;

    SeveranceResult result;
    result.year = year;
    result.ageDate = AgeDateOf(input);
    result.age = IsPossibleBirth(input) ? AgeOn(result.ageDate, input) : 0;
    result.taxFreePart = TaxFreePart(year, input.agreedBefore2006, result.age, input.serviceYears);
    result.taxableSeverance = input.severance - result.taxFreePart;
    if (!(result.taxableSeverance > 0)) result.taxableSeverance = 0;
    result.churchRate = churchRate;
    result.engineYear = EngineYear(year);
    const double taxable = result.taxableSeverance;

    // Both runs share every input but the wage; the year is the pay period.
    CInputParms common;
    common.ALTER1 = result.age >= 65;
    common.LZZ = 1;
    // Not liable to social insurance: the lower provision lump sum.
    common.KRV = input.insured ? 0 : 1;
    common.R = churchRate > 0 ? 1 : 0;
    common.STKL = taxClass;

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
