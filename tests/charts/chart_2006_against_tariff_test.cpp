// The 2006 flow chart against the hand-written 2006 tariff (CSteuerBerechnung),
// which stays as it is by design. Each row is the smallest case that shows one
// kind of difference between the two, and nothing else; both outputs are pinned.
// A change to either side, or a new kind of difference, breaks a row.
//
// Patching the tariff to follow the chart in exactly these points makes tens of
// thousands of random 2006 cases agree in every output.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "charts.h"
#include "steuer_berechnung.h"

namespace {

// The inputs the rows use, in cents of the pay period; everything else 0.
struct Inputs {
    int LZZ = 0;
    int STKL = 0;
    std::int64_t RE4 = 0;
    std::int64_t VBEZ = 0;
    std::int64_t VBEZM = 0;
    int ALTER1 = 0;
    int VJAHR = 0;
    int ZMVB = 0;
    int zkfTenths = 0;  // ZKF × 10
    std::int64_t HINZUR = 0;
    std::int64_t JRE4 = 0;
    std::int64_t JVBEZ = 0;
    std::int64_t SONSTB = 0;
};

// The nine results in cents. The chart's are always whole cents; the tariff's
// are doubles and may carry the noise of its arithmetic.
struct Results {
    double LSTLZZ = 0;
    double SOLZLZZ = 0;
    double BK = 0;
    double STS = 0;
    double SOLZS = 0;
    double BKS = 0;
    double STV = 0;
    double SOLZV = 0;
    double BKV = 0;
};

struct Difference {
    const char* name;
    Inputs in;
    Results tariff;
    Results chart;
};

void PrintTo(const Difference& difference, std::ostream* out) { *out << difference.name; }

const Difference kDifferences[] = {
    // MSOLZ: the tariff cuts the annual surcharge to whole euro, the chart to the cent
    // (1063 × 5.5 % = 113.46 euro).
    {"SurchargeCutToWholeEuro",
     {.LZZ = 1, .STKL = 1, .RE4 = 2000000},
     {.LSTLZZ = 206300, .SOLZLZZ = 11300},
     {.LSTLZZ = 206300, .SOLZLZZ = 11346}},
    // MSOLZ: in the phase-in zone the tariff keeps 20 % of the excess as a double;
    // for a year (no division into a pay period) the noise reaches the output.
    {"SurchargePhaseInAsDouble",
     {.LZZ = 1, .STKL = 1, .RE4 = 1620000},
     {.LSTLZZ = 99500, .SOLZLZZ = 460.00000000000006},
     {.LSTLZZ = 99500, .SOLZLZZ = 460}},
    // ToAnnual against the chart's MRE4: the tariff cuts the annual wage, the wage for
    // the provision lump sum and the pensions to whole euro; the chart keeps the cents
    // and cuts only the employee lump sum and the taxable income ZVE. Here the wage
    // beside the pensions is 1.20 euro a year: the lump sum is 102 + 1 euro in the
    // chart, 102 + 2 in the tariff (12840 - 12838).
    {"AnnualWageCutToWholeEuro",
     {.LZZ = 2, .STKL = 5, .RE4 = 107000, .VBEZ = 106990},
     {.LSTLZZ = 20916, .SOLZLZZ = 1150},
     {.LSTLZZ = 20925, .SOLZLZZ = 1150}},
    // UPEVP: the tariff takes the provision lump sum of the wage after the allowance
    // and addition on the tax card (ZRE4), the chart of the wage before them (ZRE4VP).
    {"ProvisionLumpSumOnWageWithTaxCardAmounts",
     {.LZZ = 1, .STKL = 1, .RE4 = 100000, .HINZUR = 800000},
     {.LSTLZZ = 0},
     {.LSTLZZ = 2700}},
    // UPEVP: the chart cuts the pension part to the cent twice and rounds the sum up
    // to whole euro; the tariff rounds the uncut sum half up.
    {"ProvisionLumpSumRoundedHalfUpNotUp",
     {.LZZ = 2, .STKL = 1, .RE4 = 600000},
     {.LSTLZZ = 172291, .SOLZLZZ = 9475},
     {.LSTLZZ = 172283, .SOLZLZZ = 9475}},
    // MVSP and UMVSP (the lump sum by the old rules, compared with the new one): the
    // chart rounds up (the halved rest to the cent, the lump sum to whole euro), the
    // tariff rounds half up to whole euro.
    {"OldProvisionLumpSumRoundedHalfUpNotUp",
     {.LZZ = 4, .STKL = 3, .RE4 = 6000},
     {.LSTLZZ = 41},
     {.LSTLZZ = 40}},
    // PensionAllowance, AgeRelief and ToPeriod against MRE4LZZ and UPANTEIL: the chart
    // rounds the pension allowance and the age relief up, both the annual amount and
    // the pay period's part; the tariff rounds half up. Here the month's part of
    // 1440.05 euro: 12001 cents against 12000.
    {"PensionAllowanceAndAgeReliefRoundedHalfUpNotUp",
     {.LZZ = 2, .STKL = 1, .RE4 = 120000, .VBEZ = 120000, .VBEZM = 30001},
     {.LSTLZZ = 2483},
     {.LSTLZZ = 2475}},
    // MZTABFB: the chart cuts the child allowances to whole euro (0.6 × 5808 =
    // 3484.8), the tariff keeps the fraction.
    {"ChildAllowancesForTenthsNotCut",
     {.LZZ = 1, .STKL = 1, .RE4 = 2000000, .zkfTenths = 6},
     {.LSTLZZ = 206300, .SOLZLZZ = 4280},
     {.LSTLZZ = 206300, .SOLZLZZ = 4300}},
    // MRE4_2006 against MRE4LZZ for a year with fewer than 12 pension months: the chart
    // prorates the supplement in Java long arithmetic (306 / 12 = 25, then × 7), the
    // tariff exactly (178.5). Only rows from 2021 on have a supplement not divisible
    // by 12, so only a pension said to begin then shows it.
    {"ProratedPensionSupplementNotCut",
     {.LZZ = 1, .STKL = 1, .RE4 = 1000000, .VBEZ = 1000000, .VJAHR = 2023, .ZMVB = 7},
     {.LSTLZZ = 200},
     {.LSTLZZ = 300}},
    // MSONST and MVMT: the surcharge on a negative tax of other payments (more of the
    // wage covered by the employee lump sum than it adds) is cut toward zero by the
    // chart and floored by the tariff.
    {"SurchargeOnNegativeOtherPaymentTaxFloored",
     {.LZZ = 1, .STKL = 1, .JRE4 = 1000000, .JVBEZ = 1000000, .SONSTB = 1000},
     {.STS = -100, .SOLZS = -6},
     {.STS = -100, .SOLZS = -5}},
};

Results RunTariff(const Inputs& in) {
    CSteuerBerechnung tariff;
    tariff.Year = 2006;
    tariff.TableStep = 36;
    tariff.Input.LZZ = in.LZZ;
    tariff.Input.STKL = in.STKL;
    tariff.Input.RE4 = static_cast<double>(in.RE4);
    tariff.Input.VBEZ = static_cast<double>(in.VBEZ);
    tariff.Input.VBEZM = static_cast<double>(in.VBEZM);
    tariff.Input.ALTER1 = in.ALTER1 != 0;
    tariff.Input.VJAHR = in.VJAHR;
    tariff.Input.ZMVB = in.ZMVB;
    tariff.Input.ZKF = in.zkfTenths / 10.0;
    tariff.Input.HINZUR = static_cast<double>(in.HINZUR);
    tariff.Input.JRE4 = static_cast<double>(in.JRE4);
    tariff.Input.JVBEZ = static_cast<double>(in.JVBEZ);
    tariff.Input.SONSTB = static_cast<double>(in.SONSTB);
    tariff.Berechne();
    const COutputParms& out = tariff.Output;
    return {out.LSTLZZ, out.SOLZLZZ, out.BK, out.STS, out.SOLZS, out.BKS, out.STV, out.SOLZV, out.BKV};
}

charts::ChartOutput RunChart(const Inputs& in) {
    const charts::ChartInfo* chart = charts::FindChart("2006");
    charts::ChartInput input = charts::DefaultChartInput(*chart);
    input.LZZ = in.LZZ;
    input.STKL = in.STKL;
    input.RE4 = BigDecimal::FromLong(in.RE4);
    input.VBEZ = BigDecimal::FromLong(in.VBEZ);
    input.VBEZM = BigDecimal::FromLong(in.VBEZM);
    input.ALTER1 = in.ALTER1;
    input.VJAHR = in.VJAHR;
    input.ZMVB = in.ZMVB;
    input.ZKF = BigDecimal(in.zkfTenths, 1);
    input.HINZUR = BigDecimal::FromLong(in.HINZUR);
    input.JRE4 = BigDecimal::FromLong(in.JRE4);
    input.JVBEZ = BigDecimal::FromLong(in.JVBEZ);
    input.SONSTB = BigDecimal::FromLong(in.SONSTB);
    charts::ChartOutput output;
    chart->run(input, output);
    return output;
}

class Chart2006AgainstTariff : public testing::TestWithParam<Difference> {};

TEST_P(Chart2006AgainstTariff, BothGiveTheirKnownResults) {
    const Difference& d = GetParam();
    ASSERT_NE(charts::FindChart("2006"), nullptr);

    const Results tariff = RunTariff(d.in);
    const charts::ChartOutput chart = RunChart(d.in);
    const struct {
        const char* name;
        double tariff;
        double expectedTariff;
        const BigDecimal& chart;
        double expectedChart;
    } fields[] = {
        {"LSTLZZ", tariff.LSTLZZ, d.tariff.LSTLZZ, chart.LSTLZZ, d.chart.LSTLZZ},
        {"SOLZLZZ", tariff.SOLZLZZ, d.tariff.SOLZLZZ, chart.SOLZLZZ, d.chart.SOLZLZZ},
        {"BK", tariff.BK, d.tariff.BK, chart.BK, d.chart.BK},
        {"STS", tariff.STS, d.tariff.STS, chart.STS, d.chart.STS},
        {"SOLZS", tariff.SOLZS, d.tariff.SOLZS, chart.SOLZS, d.chart.SOLZS},
        {"BKS", tariff.BKS, d.tariff.BKS, chart.BKS, d.chart.BKS},
        {"STV", tariff.STV, d.tariff.STV, chart.STV, d.chart.STV},
        {"SOLZV", tariff.SOLZV, d.tariff.SOLZV, chart.SOLZV, d.chart.SOLZV},
        {"BKV", tariff.BKV, d.tariff.BKV, chart.BKV, d.chart.BKV},
    };
    for (const auto& field : fields) {
        EXPECT_EQ(field.tariff, field.expectedTariff) << field.name << " of the tariff";
        EXPECT_EQ(field.chart.compareTo(BigDecimal::FromLong(static_cast<std::int64_t>(field.expectedChart))),
                  0)
            << field.name << " of the chart: " << field.chart.toPlainString();
    }
}

INSTANTIATE_TEST_SUITE_P(KnownDifferences, Chart2006AgainstTariff, testing::ValuesIn(kDifferences),
                         [](const testing::TestParamInfo<Difference>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
