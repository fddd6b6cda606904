#include "severance_calc.h"

#include <cmath>
#include <cstdint>

#include "rounding.h"

namespace {

// Width in euro of a step of the 2002 wage-tax tables.
constexpr int kTableStep = 36;

// The last year of the hand-written wage-tax rules; later years run on the flow charts.
constexpr int kLastTariffYear = 2006;

// From this age on the day the age is taken the age relief applies.
constexpr std::int64_t kAgeReliefAge = 65;

// A value outside its list counts as the list's first item.
int YearOrFirst(int year) {
    return year >= kFirstSeveranceYear && year <= kLastSeveranceYear ? year : kFirstSeveranceYear;
}

int TaxClassOrFirst(int taxClass) { return taxClass >= 1 && taxClass <= 6 ? taxClass : 1; }

int ChurchRateOrNone(int rate) { return rate == 8 || rate == 9 ? rate : 0; }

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
    const bool birthdayReached =
        date.month > input.birthMonth || (date.month == input.birthMonth && date.day >= input.birthDay);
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

// The year whose rules the engine applies: 2003 kept the rules of 2002.
int EngineYear(int year) { return year == 2003 ? 2002 : year; }

// The annual wage in cents: the wage less the allowances, at least 0.
double WageCents(const SeveranceInput& input) {
    const double cents = input.wage * 100 - input.allowances * 100;
    return cents < 0 ? 0 : cents;
}

SeveranceRun RunEngine(const IWageTaxEngine& engine, int year, const CInputParms& input, double churchRate) {
    SeveranceRun run;
    run.engine = engine.Run(year, kTableStep, input);
    const COutputParms& output = run.engine.Output;
    run.wageTax = output.LSTLZZ * 0.01;
    run.surcharge = output.SOLZLZZ * 0.01;
    run.churchTax = ChurchTaxEuro(output.BK, churchRate);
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

void IWageTaxEngine::RunChart(const charts::ChartInfo& chart, const charts::ChartInput& in,
                              charts::ChartOutput& out, charts::ChartWorkingValues& working) const {
    chart.runWithWorkingValues(in, out, working);
}

SeveranceResult CalcSeverance(const SeveranceInput& input) { return CalcSeverance(input, WageTaxEngine{}); }

CalendarDate AgeDateOf(const SeveranceInput& input) {
    const int year = YearOrFirst(input.year);
    if (input.today.year > year) return CalendarDate{year, 12, 31};
    return input.today;
}

bool IsPossibleBirth(const SeveranceInput& input) {
    const CalendarDate birth{input.birthYear, input.birthMonth, input.birthDay};
    return input.birthYear >= kEarliestBirthYear && !Before(AgeDateOf(input), birth);
}

namespace {

// The differences of the two runs: the taxes on the severance, five times the
// difference without its sign under the one-fifth rule.
void TaxesFromRuns(bool fullTaxation, SeveranceResult& result) {
    const SeveranceRun& a = result.wageRun;
    const SeveranceRun& b = result.severanceRun;
    if (fullTaxation) {
        result.wageTax = b.wageTax - a.wageTax;
        result.solidaritySurcharge = b.surcharge - a.surcharge;
        result.churchTax = b.churchTax - a.churchTax;
    } else {
        result.wageTax = std::fabs(b.wageTax - a.wageTax) * 5;
        result.solidaritySurcharge = std::fabs(b.surcharge - a.surcharge) * 5;
        result.churchTax = std::fabs(b.churchTax - a.churchTax) * 5;
    }
}

// The wage with the whole taxable severance (full taxation) or with one fifth of
// it (the one-fifth rule), in cents.
double SeveranceRunCents(bool fullTaxation, double wageRE4, double taxable) {
    return fullTaxation ? taxable * 100 + wageRE4 : wageRE4 + taxable * 0.2 * 100;
}

// The two runs on the wage-tax engine with the tariff rules of the year.
void RunTariff(const SeveranceInput& input, const IWageTaxEngine& engine, int taxClass, double wageRE4,
               SeveranceResult& result) {
    result.engineYear = EngineYear(result.year);

    // Both runs share every input but the wage; the year is the pay period.
    CInputParms common;
    common.ALTER1 = result.age >= kAgeReliefAge;
    common.LZZ = 1;
    // Not liable to social insurance: the lower provision lump sum.
    common.KRV = input.insured ? 0 : 1;
    common.R = result.churchRate > 0 ? 1 : 0;
    common.STKL = taxClass;

    CInputParms wageRun = common;
    wageRun.RE4 = wageRE4;
    result.wageRun = RunEngine(engine, result.engineYear, wageRun, result.churchRate);
    CInputParms severanceRun = common;
    severanceRun.RE4 = SeveranceRunCents(input.fullTaxation, wageRE4, result.taxableSeverance);
    result.severanceRun = RunEngine(engine, result.engineYear, severanceRun, result.churchRate);
}

SeveranceRun ChartRun(const SeveranceInput& input, const ChartAgeFacts& age, const charts::ChartInfo& chart,
                      const IWageTaxEngine& engine, double re4Cents) {
    SeveranceRun run;
    run.chart = RunChartEstimate(
        input, age, chart, re4Cents,
        [&engine](const charts::ChartInfo& c, const charts::ChartInput& in, charts::ChartOutput& out,
                  charts::ChartWorkingValues& working) { engine.RunChart(c, in, out, working); });
    run.wageTax = run.chart.wageTax;
    run.surcharge = run.chart.surcharge;
    run.churchTax = run.chart.churchTax;
    return run;
}

// The two runs as annual runs of the year's flow chart.
void RunChart(const SeveranceInput& input, const IWageTaxEngine& engine, const charts::ChartInfo& chart,
              double wageRE4, SeveranceResult& result) {
    result.chart = &chart;
    const ChartAgeFacts age = ChartAgeOf(input, result);
    result.wageRun = ChartRun(input, age, chart, engine, wageRE4);
    result.severanceRun = ChartRun(input, age, chart, engine,
                                   SeveranceRunCents(input.fullTaxation, wageRE4, result.taxableSeverance));
    result.computed = result.wageRun.chart.computed && result.severanceRun.chart.computed;
}

}  // namespace

SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine) {
    const int year = YearOrFirst(input.year);
    const int taxClass = TaxClassOrFirst(input.taxClass);
    const double wageRE4 = WageCents(input);

    SeveranceResult result;
    result.year = year;
    result.ageDate = AgeDateOf(input);
    result.age = IsPossibleBirth(input) ? AgeOn(result.ageDate, input) : 0;
    result.taxFreePart = TaxFreePart(year, input.agreedBefore2006, result.age, input.serviceYears);
    result.taxableSeverance = input.severance - result.taxFreePart;
    if (!(result.taxableSeverance > 0)) result.taxableSeverance = 0;
    result.churchRate = ChurchRateOrNone(input.churchRate);

    const charts::ChartInfo* chart = year > kLastTariffYear ? SeveranceChart(year) : nullptr;
    if (chart == nullptr) {
        RunTariff(input, engine, taxClass, wageRE4, result);
    } else {
        RunChart(input, engine, *chart, wageRE4, result);
    }
    if (result.computed) TaxesFromRuns(input.fullTaxation, result);

    // The net severance starts from the severance as entered, tax-free part included.
    result.netSeverance =
        ((input.severance - result.wageTax) - result.solidaritySurcharge) - result.churchTax;
    return result;
}

bool AmountsFitTheChart(const SeveranceInput& input) {
    if (SeveranceChart(YearOrFirst(input.year)) == nullptr) return true;
    const double severanceCents = input.severance > 0 ? input.severance * 100 : 0.0;
    // The amounts are whole cents up to the error of their doubles.
    return std::nearbyint(WageCents(input) + severanceCents) <= std::nearbyint(kLargestChartEuro * 100);
}

ChartAgeFacts ChartAgeOf(const SeveranceInput& input, const SeveranceResult& result) {
    return ChartAgeFacts{result.age, result.age >= kAgeReliefAge, input.birthYear};
}

std::optional<ChartWithholding> SeveranceWithholding(const SeveranceInput& input,
                                                     const SeveranceResult& result) {
    SeveranceInput asComputed = input;
    asComputed.year = result.year;
    return WithholdingOnSeverance(asComputed, ChartAgeOf(input, result), WageCents(input),
                                  result.taxableSeverance * 100);
}

double ExpectedRefund(const ChartWithholding& withheld, const SeveranceResult& result) {
    const double withheldTotal =
        RoundN(withheld.wageTax, 2) + RoundN(withheld.surcharge, 2) + RoundN(withheld.churchTax, 2);
    return RoundN(withheldTotal - AssessedTaxes(result), 2);
}

double AssessedTaxes(const SeveranceResult& result) {
    return RoundN(result.wageTax, 2) + RoundN(result.solidaritySurcharge, 2) + RoundN(result.churchTax, 2);
}
