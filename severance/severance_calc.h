#pragma once

#include <cstdint>
#include <optional>

#include "chart_runs.h"
#include "severance_input.h"
#include "steuer_berechnung.h"

// The wage tax, solidarity surcharge and church tax on a severance payment
// (Abfindung) paid in the same calendar year as the annual wage, and the net
// severance that remains.
//
// The tax-free part of the severance depends on the employee's age and years
// of service. The rest is taxed either in full or under the one-fifth rule
// (Fünftelregelung): the wage tax is computed on the wage alone and on the wage
// plus the taxable severance (or one fifth of it), and each tax on the severance
// is the difference of the two runs, five times the difference under the
// one-fifth rule. To 2006 the runs are the wage-tax engine's, with the tariff
// rules of their year; from 2007 they are annual runs of the ministry's flow
// chart of the year, the variant that serves December.

// The day the age is taken on: the date of calculation, but at the latest
// 31 December of the year the severance is paid in.
CalendarDate AgeDateOf(const SeveranceInput& input);

// Whether the birth date can be a living person's: born in 1900 or later and not
// after the day the age is taken on. Any other birth date counts as no age: age 0,
// so no age relief and the lowest tax-free tier.
bool IsPossibleBirth(const SeveranceInput& input);

// The most that the wage less the allowances plus the severance may come to in a
// year whose figures a flow chart computes (the employer's withholding from 2006,
// the estimate from 2007): the largest amount a chart input holds,
// 9,999,999,999.99 euro. Beyond it a chart would compute on less than was asked.
inline constexpr double kLargestChartEuro = 9'999'999'999.99;

// Whether the amounts of `input` fit the flow chart of its year: always in a year
// without one, else the wage less the allowances (at least 0) plus the severance
// (at least 0) at most kLargestChartEuro.
bool AmountsFitTheChart(const SeveranceInput& input);

// One run of the wage-tax engine or of the year's flow chart as the calculation made it.
struct SeveranceRun {
    // The tariff years: the engine record after Berechne, its inputs (RE4 ...),
    // working values (ZRE4, ZTABFB, VSP, ZVE, ST, SOLZJ, JBMG ...) and results
    // (LSTLZZ, SOLZLZZ, BK). Untouched in a chart year.
    CSteuerBerechnung engine;
    // The chart years: the chart's input, output and working values. Its variant
    // is empty in a tariff year.
    ChartEstimateRun chart;
    double wageTax = 0.0;    // LSTLZZ in euro
    double surcharge = 0.0;  // SOLZLZZ in euro
    double churchTax = 0.0;  // the church-tax rate applied to BK, in euro
};

// The taxes on the severance and the net severance, in euro, not rounded, and
// every figure they were made from.
struct SeveranceResult {
    double wageTax = 0.0;
    double solidaritySurcharge = 0.0;
    double churchTax = 0.0;
    double netSeverance = 0.0;

    std::int64_t age = 0;           // whole years completed on ageDate
    CalendarDate ageDate;           // the day the age is taken on
    double taxFreePart = 0.0;       // euro, by year, age and years of service
    double taxableSeverance = 0.0;  // euro: the severance less the tax-free part, at least 0
    double churchRate = 0.0;        // percent: 0, 8 or 9
    int year = 0;                   // the year the severance is paid in, as computed
    // Which rules computed the runs: the year whose tariff the engine applied
    // (2002 to 2006; 0 in a chart year), or the flow chart (from 2007; nullptr in
    // a tariff year).
    int engineYear = 0;
    const charts::ChartInfo* chart = nullptr;
    // False when the chart refused a run's input (an arithmetic fault of the
    // chart): the taxes on the severance are then 0 and the net severance is
    // the severance, so that every input still gives a result.
    bool computed = true;
    SeveranceRun wageRun;  // the annual wage alone
    // The wage with the whole taxable severance (full taxation) or with one
    // fifth of it (the one-fifth rule).
    SeveranceRun severanceRun;
};

// One run of the wage-tax engine: the rules of `year`, the 2002 table step and
// the inputs in, the engine record after Berechne out. Each run must start from
// a fresh engine. RunChart evaluates a flow chart; by default the chart's own
// run, which throws DecimalError on an input the chart cannot compute.
class IWageTaxEngine {
public:
    virtual ~IWageTaxEngine() = default;
    virtual CSteuerBerechnung Run(int year, int tableStep, const CInputParms& input) const = 0;
    virtual void RunChart(const charts::ChartInfo& chart, const charts::ChartInput& in,
                          charts::ChartOutput& out, charts::ChartWorkingValues& working) const;
};

// The real engine: a fresh CSteuerBerechnung for every run.
class WageTaxEngine final : public IWageTaxEngine {
public:
    CSteuerBerechnung Run(int year, int tableStep, const CInputParms& input) const override;
};

// Computes the four results with the real engine. Never fails: every input,
// however odd, gives some result. A year, tax class or church-tax rate outside
// its list counts as the list's first item (2002, class I, no church tax).
//
// The age is taken on the date of calculation, but never later than 31 December
// of the year of calculation: for a year already past, the tax-free part and the
// age relief follow the age reached by the end of that year, not the age reached
// since. Age 65 on that day is exactly the age relief's condition (64 years
// completed before the year began).
SeveranceResult CalcSeverance(const SeveranceInput& input);

// The same with the engine runs going to `engine`.
SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine);

// The age facts a chart run takes, as the calculation resolved them: the age,
// the age relief from the age of 65 on the day the age is taken, the birth year.
ChartAgeFacts ChartAgeOf(const SeveranceInput& input, const SeveranceResult& result);

// What the employer withholds on the taxable severance at payout, beside the
// annual wage less the allowances, by the flow chart of the year; empty for a
// year without a chart (2002 to 2005).
std::optional<ChartWithholding> SeveranceWithholding(const SeveranceInput& input,
                                                     const SeveranceResult& result);

// What the employee can expect back with the income-tax return (positive), or
// must pay (negative), in euro: the taxes withheld on the severance less the
// taxes of the result (the method it was computed with), each taken in whole
// cents as they are shown, so that the figure is the difference a reader can
// work out from the shown amounts.
double ExpectedRefund(const ChartWithholding& withheld, const SeveranceResult& result);

// The taxes the assessment sets on the severance by `result`'s method: the wage
// tax, the surcharge and the church tax, each to the cent, added up.
double AssessedTaxes(const SeveranceResult& result);
