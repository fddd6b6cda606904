#include "chart_runs.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "input_table.h"

namespace {

using charts::ChartInfo;
using charts::ChartInput;
using charts::ChartOutput;

// The largest amount in cents a chart input takes, and the largest child
// allowances and additional rate: the bounds within which every chart is
// known to compute.
constexpr double kLargestCents = 999'999'999'999.0;
constexpr double kLargestChildAllowances = 99.9;
// The additional rate as the input table bounds it: the most the charts hold.
constexpr double kLargestRatePercent = Input("additional_rate").bounds.highest;

// The age from which the care insurance charges the childless a surcharge.
constexpr std::int64_t kChildlessSurchargeAge = 23;

// Children under 25 beyond the first lower the care-insurance rate, for at most four.
constexpr int kMaxCareReductions = 4;

bool HasInput(const ChartInfo& chart, std::string_view name) {
    for (const charts::ChartInputField& field : chart.inputs) {
        if (field.folded == name) return true;
    }
    return false;
}

// `value` held within [0, largest]; NaN is 0.
double Held(double value, double largest) {
    if (!(value > 0)) return 0.0;
    return std::min(value, largest);
}

// Whole cents, held within the charts' amounts. A fraction of a cent is cut, as
// the charts cut; but an amount that is a whole cent except for the error of
// its double (19.99 euro × 100 is 1998.9999999999998) is that cent.
BigDecimal Cents(double cents) {
    const double held = Held(cents, kLargestCents);
    const double nearest = std::nearbyint(held);
    const bool whole = std::fabs(held - nearest) <= held * 1e-12;
    return BigDecimal::FromLong(static_cast<std::int64_t>(whole ? nearest : std::floor(held)));
}

// A count or rate with a fixed number of decimals, to the nearest.
BigDecimal Decimals(double value, double largest, int decimals) {
    const double scale = decimals == 1 ? 10.0 : 100.0;
    return BigDecimal(static_cast<std::int64_t>(std::llround(Held(value, largest) * scale)), decimals);
}

int TaxClass(const SeveranceInput& input) {
    return input.taxClass >= 1 && input.taxClass <= 6 ? input.taxClass : 1;
}

double ChurchRate(const SeveranceInput& input) {
    return input.churchRate == 8 || input.churchRate == 9 ? input.churchRate : 0.0;
}

bool StatutorilyInsured(const SeveranceInput& input) {
    return input.insured && input.health == HealthInsurance::Statutory;
}

// The pension-insurance code: its meaning changed in 2010 and again in 2025.
std::int32_t PensionCode(const SeveranceInput& input, int year) {
    if (year < 2010) return input.insured ? 0 : 1;
    if (year <= 2024) {
        if (!input.insured) return 2;
        return input.eastPensionCeiling ? 1 : 0;
    }
    return input.insured ? 0 : 1;
}

// The childless surcharge to the care insurance: the input's answer, else due
// from the age of 23 without child allowances, but never in tax class II, which
// presumes a child in the household.
bool ChildlessSurcharge(const SeveranceInput& input, const ChartAgeFacts& age,
                        const BigDecimal& childAllowances) {
    if (input.childless) return *input.childless;
    return age.age >= kChildlessSurchargeAge && childAllowances.signum() == 0 && TaxClass(input) != 2;
}

// The care-insurance reductions: one for each child under 25 beyond the first.
// Without an answer the child allowances, rounded up, count as the children.
int CareReductions(const SeveranceInput& input, const BigDecimal& childAllowances) {
    const double children = input.childrenUnder25 ? static_cast<double>(*input.childrenUnder25)
                                                  : std::ceil(childAllowances.doubleValue());
    return static_cast<int>(std::clamp(children - 1.0, 0.0, static_cast<double>(kMaxCareReductions)));
}

// The employer's monthly subsidy to a private health and care insurance (2026):
// half the premium, at most the statutory maximum.
BigDecimal PrivateInsuranceSubsidy(const BigDecimal& premiumCents) {
    const std::int64_t premium = premiumCents.longValue();
    const std::int64_t half = premium / 2 + premium % 2;  // half a cent rounds up
    return BigDecimal::FromLong(std::min(half, kMaxPrivateInsuranceSubsidy2026Cents));
}

double ChurchTax(const BigDecimal& bkCents, double rate) {
    return ChurchTaxEuro(bkCents.doubleValue(), rate);
}

double Euro(const BigDecimal& cents) { return cents.doubleValue() * 0.01; }

// `in` with every field the chart does not read back at its default, so that the
// input shows only what the chart takes.
ChartInput OnlyTheChartsInputs(const ChartInfo& chart, const ChartInput& in) {
    ChartInput kept = charts::DefaultChartInput(chart);
    for (const charts::ChartInputField& field : chart.inputs) {
        std::visit([&](auto member) { kept.*member = in.*member; }, field.member);
    }
    return kept;
}

}  // namespace

double WithheldTotal(const ChartWithholding& withheld) {
    return withheld.wageTax + withheld.surcharge + withheld.churchTax;
}

double ChurchTaxEuro(double bkCents, double rate) {
    return (bkCents - (100.0 - rate) * bkCents * 0.01) * 0.01;
}

const ChartInfo* SeveranceChart(int year) { return charts::ChartForMonth(year, 12); }

int AverageAdditionalRateHundredths(int year) {
    switch (year) {
    case 2015: return 90;
    case 2016:
    case 2017: return 110;
    case 2018: return 100;
    case 2019: return 90;
    case 2020: return 110;
    case 2021:
    case 2022: return 130;
    case 2023: return 160;
    case 2024: return 170;
    case 2025: return 250;
    case 2026: return 290;
    default: return 0;
    }
}

ChartInput AnnualChartInput(const SeveranceInput& input, const ChartAgeFacts& age, const ChartInfo& chart,
                            double re4Cents) {
    const int year = chart.year;
    ChartInput in = charts::DefaultChartInput(chart);
    in.LZZ = 1;
    in.RE4 = Cents(re4Cents);
    in.STKL = TaxClass(input);
    in.R = ChurchRate(input) > 0 ? 1 : 0;
    in.ZKF = Decimals(input.children, kLargestChildAllowances, 1);
    if (age.ageRelief) {
        in.ALTER1 = 1;
        // The calendar year after the one in which the 64th year was completed.
        in.AJAHR =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{age.birthYear} + 65, 0, 9999));
    }
    in.KRV = PensionCode(input, year);

    // Health and care insurance: the charts take them into the provision lump sum from 2010.
    const bool statutory = StatutorilyInsured(input);
    const BigDecimal premium = Cents(input.privatePremium * 100.0);
    if (statutory) {
        in.PKV = 0;
        in.PVZ = ChildlessSurcharge(input, age, in.ZKF) ? 1 : 0;
        in.PVA = BigDecimal::FromLong(CareReductions(input, in.ZKF));
        const double rate = input.additionalRate && std::isfinite(*input.additionalRate)
                                ? *input.additionalRate
                                : AverageAdditionalRateHundredths(year) / 100.0;
        in.KVZ = Decimals(rate, kLargestRatePercent, 2);
    } else {
        in.PKPV = premium;
        if (input.insured && year < 2026) {
            in.PKV = 2;  // private, with the employer's subsidy
        } else {
            in.PKV = 1;  // private (from 2026 the subsidy is an input of its own); or not insured at all
            if (input.insured) in.PKPVAGZ = PrivateInsuranceSubsidy(premium);
        }
    }
    if (!input.insured) in.ALV = 1;  // from 2026
    return OnlyTheChartsInputs(chart, in);
}

ChartEstimateRun RunChartEstimate(const SeveranceInput& input, const ChartAgeFacts& age,
                                  const ChartInfo& chart, double re4Cents, const ChartEvaluation& evaluate) {
    ChartEstimateRun run;
    run.variant = chart.variant;
    run.input = AnnualChartInput(input, age, chart, re4Cents);
    try {
        if (evaluate) {
            evaluate(chart, run.input, run.output, run.working);
        } else {
            chart.runWithWorkingValues(run.input, run.output, run.working);
        }
    } catch (const DecimalError&) {
        run.computed = false;
        run.output = ChartOutput{};
        run.working = {};
        return run;
    }
    run.wageTax = Euro(run.output.LSTLZZ);
    run.surcharge = Euro(run.output.SOLZLZZ);
    run.churchTax = ChurchTax(run.output.BK, ChurchRate(input));
    return run;
}

std::optional<ChartWithholding> WithholdingOnSeverance(const SeveranceInput& input, const ChartAgeFacts& age,
                                                       double wageCents, double severanceCents) {
    const ChartInfo* chart = SeveranceChart(input.year);
    if (chart == nullptr) return std::nullopt;
    return WithholdingOnSeverance(input, age, *chart, wageCents, severanceCents);
}

ChartWithholding WithholdingOnSeverance(const SeveranceInput& input, const ChartAgeFacts& age,
                                        const ChartInfo& chart, double wageCents, double severanceCents) {
    ChartWithholding result;
    result.variant = chart.variant;
    result.oneFifthRule = HasInput(chart, "VMT");

    // Fields the chart lacks (ENTSCH before 2010, SONSTENT before 2011) are never read.
    ChartInput in = AnnualChartInput(input, age, chart, wageCents);
    // The expected annual wage without the severance; it holds no compensation
    // of its own (JRE4ENT stays 0).
    in.JRE4 = in.RE4;
    const BigDecimal severance = Cents(severanceCents);
    // The severance is a compensation: the charts leave it out of the base of the
    // provision lump sum, as no social insurance is paid on it.
    if (result.oneFifthRule) {
        in.VMT = severance;
        in.ENTSCH = severance;
    } else {
        in.SONSTB = severance;
        in.SONSTENT = severance;
    }

    ChartOutput out;
    try {
        chart.run(in, out);
    } catch (const DecimalError&) {
        result.computed = false;
        return result;
    }
    const double rate = ChurchRate(input);
    if (result.oneFifthRule) {
        result.wageTax = Euro(out.STV);
        result.surcharge = Euro(out.SOLZV);
        result.churchTax = ChurchTax(out.BKV, rate);
    } else {
        result.wageTax = Euro(out.STS);
        result.surcharge = Euro(out.SOLZS);
        result.churchTax = ChurchTax(out.BKS, rate);
    }
    return result;
}
