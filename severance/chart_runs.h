#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "charts.h"
#include "severance_input.h"

// The severance calculation on the ministry's flow charts (the years from 2006
// on): how one severance request becomes the input of an annual chart run, the
// runs of the estimate (the wage alone, the wage with the severance or with one
// fifth of it), and what the employer withholds on the severance at payout.
//
// Amounts go in and come out as doubles in euro (or cents where a name says so),
// as the rest of the calculation holds them; the charts compute in exact decimals.

// What the calculation has resolved about the employee's age before it runs a chart.
struct ChartAgeFacts {
    std::int64_t age = 0;    // whole years on the day the age is taken
    bool ageRelief = false;  // the age relief applies: 64 completed before the tax year began
    int birthYear = 0;
};

// The chart of a tax year for the severance calculation: the variant that serves
// December (the annual computation), or nullptr for a year without a chart
// (before 2006, after the last chart).
const charts::ChartInfo* SeveranceChart(int year);

// The statutory health insurer's average additional contribution rate of `year`
// in percent, with two decimals (90 is 0.90 %); 0 before 2015, when the charts
// have no such input.
int AverageAdditionalRateHundredths(int year);

// The largest monthly employer's subsidy to a private health and care insurance
// that the 2026 chart is given, in cents: half the general health rate (14.6 %)
// plus half the average additional rate (2.9 %) and half the care rate (3.6 %),
// each on the 2026 contribution ceiling of 5,812.50 euro a month:
// 508.59 + 104.63 = 613.22 euro.
inline constexpr std::int64_t kMaxPrivateInsuranceSubsidy2026Cents = 61322;

// The input of an annual run (LZZ 1) of `chart` on an annual wage of `re4Cents`:
// tax class, church, child allowances, age relief and the social-insurance facts
// of `input` in the chart's own codes of that year. Fractional cents are cut
// (but not a whole cent that its double misses by a rounding error), and the
// amount is held between 0 and the largest amount a chart input takes
// (999,999,999,999 cents). Fields the chart does not have stay at their default.
charts::ChartInput AnnualChartInput(const SeveranceInput& input, const ChartAgeFacts& age,
                                    const charts::ChartInfo& chart, double re4Cents);

// One annual run of the estimate, in euro.
struct ChartEstimateRun {
    std::string_view variant;    // the chart variant that computed it ("2024-Dezember")
    charts::ChartInput input;    // as the chart was given it
    charts::ChartOutput output;  // as the chart wrote it (cents); all 0 if it refused the input
    double wageTax = 0.0;        // LSTLZZ
    double surcharge = 0.0;      // SOLZLZZ
    double churchTax = 0.0;      // BK × the church-tax rate / 100
    // The chart's own values of the run's regular computation (ZRE4, ZTABFB, VSP,
    // ZVE, X, ST, LSTJAHR, JBMG, SOLZJ), in euro; charts::ChartWorkingValues says
    // from which moment of the run.
    charts::ChartWorkingValues working;
    // False only if the chart refused the input (an arithmetic fault of the
    // chart); the taxes are 0 then.
    bool computed = true;
};

// How a chart is evaluated: by default the chart's own run with its working
// values; a test puts in a chart that fails. Throws DecimalError where the chart
// cannot compute the input.
using ChartEvaluation = std::function<void(const charts::ChartInfo& chart, const charts::ChartInput& in,
                                           charts::ChartOutput& out, charts::ChartWorkingValues& working)>;

// One annual run of `chart` on the wage `re4Cents` (the wage alone, or with the
// severance or a fifth of it), with the church-tax rate of `input`. A chart that
// refuses the input gives a run that is not `computed`, with taxes of 0.
ChartEstimateRun RunChartEstimate(const SeveranceInput& input, const ChartAgeFacts& age,
                                  const charts::ChartInfo& chart, double re4Cents,
                                  const ChartEvaluation& evaluate = {});

// What the employer withholds on the severance at payout, in euro.
struct ChartWithholding {
    std::string_view variant;
    // True until 2024: the severance is pay for several years, taxed by the
    // one-fifth rule, but never above the tax on it in full. False from 2025: an
    // other payment, taxed in full.
    bool oneFifthRule = false;
    double wageTax = 0.0;    // STV or STS
    double surcharge = 0.0;  // SOLZV or SOLZS
    double churchTax = 0.0;  // BKV or BKS × the church-tax rate / 100
    bool computed = true;    // as in ChartEstimateRun
};

// The three taxes withheld on the severance added up, unrounded: what the
// severance paid out lacks.
double WithheldTotal(const ChartWithholding& withheld);

// The church tax in euro on the church-tax base `bkCents` at `rate` percent, the
// base less the part the rate leaves out: the tariff years and the flow charts
// compute it in this one expression, so both give the same double.
double ChurchTaxEuro(double bkCents, double rate);

// The withholding on a taxable severance of `severanceCents` paid beside the
// annual wage `wageCents`, on the chart of the severance's year; empty for a year
// without a chart (2002 to 2005).
std::optional<ChartWithholding> WithholdingOnSeverance(const SeveranceInput& input, const ChartAgeFacts& age,
                                                       double wageCents, double severanceCents);

// The same on a given chart. A chart with pay for several years (VMT) takes the
// severance there, a chart without it as an other payment (SONSTB).
ChartWithholding WithholdingOnSeverance(const SeveranceInput& input, const ChartAgeFacts& age,
                                        const charts::ChartInfo& chart, double wageCents,
                                        double severanceCents);
