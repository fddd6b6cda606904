/*
 * Computes a severance and writes its results as lohmira-calc's text tables and as one JSON
 * object. ComputeOutcome runs CalcSeverance and, when asked, the employer's withholding on that
 * result. The view functions start from WorkRows' common rows, add their own rows and hand them to
 * Table. Their labels come from the CalcMessage texts in the chosen language, and every figure
 * goes through Shown. OutcomeJson writes the inputs through their descriptors in
 * kInputsInJsonOrder, then the results, and optionally the runs and the withholding. A view adds
 * the ChartCouldNotCompute line when a result or withholding it shows reports computed as false.
 */
#include "calc_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <variant>
#include <vector>

#include "amount_text.h"
#include "calc_explain.h"
#include "calc_messages.h"
#include "input_lists.h"
#include "input_table.h"
#include "json_object_writer.h"
#include "rounding.h"
#include "severance_calc.h"
#include "severance_reading.h"
#include "terminal_text.h"

namespace {

using enum CalcMessage;

// Every figure in the tables and in the JSON "formatted" block goes through here, so both show the
// same two-decimal text.
std::string Shown(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true);
}

// When each field fits its digit count, the date is built digit by digit; for example year 987,
// month 3, day 9 gives "0987-03-09". Values out of those ranges, such as negatives, go through
// snprintf, whose buffer holds three full ints with signs.
std::string IsoDate(const CalendarDate& date) {
    if (date.year >= 0 && date.year <= 9999 && date.month >= 0 && date.month <= 99 && date.day >= 0 &&
        date.day <= 99) {
        // Picks the decimal digit of value at the place of unit, e.g. digit(987, 100) is '9'.
        const auto digit = [](int value, int unit) { return static_cast<char>('0' + value / unit % 10); };
        const char text[] = {digit(date.year, 1000),
                             digit(date.year, 100),
                             digit(date.year, 10),
                             digit(date.year, 1),
                             '-',
                             digit(date.month, 10),
                             digit(date.month, 1),
                             '-',
                             digit(date.day, 10),
                             digit(date.day, 1)};
        // The array has no terminator, so its length of ten is passed explicitly.
        return std::string(text, sizeof text);
    }
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer.data();
}

// A choice as the JSON output writes it; a value outside its list counts as the
// list's first item, as the calculation counts it.
std::string ChoiceJson(const InputList& list, int value) {
    return JsonOfItem(list, ItemAt(list, PositionOfValue(list, value)));
}

// An input as the JSON output writes it back: a list's choice as the list
// writes it, a date as its day, month and year or as an ISO date, null where a
// rule decides.
void WriteInput(JsonObjectWriter& w, const InputDescriptor& input, const SeveranceInput& in) {
    // JsonKeys gives one key, or three for a date written as separate day, month and year.
    const std::span<const std::string_view> keys = JsonKeys(input);
    const InputValue value = input.value(in);
    // An int with a list is a choice and is written as the list's item; an int without a list is a
    // plain count.
    if (const int* number = std::get_if<int>(&value)) {
        if (input.list != nullptr) {
            w.Raw(keys[0], ChoiceJson(*input.list, *number));
        } else {
            w.Integer(keys[0], *number);
        }
    } else if (const double* amount = std::get_if<double>(&value)) {
        w.Number(keys[0], *amount);
    } else if (const bool* on = std::get_if<bool>(&value)) {
        w.Boolean(keys[0], *on);
    } else if (const CalendarDate* date = std::get_if<CalendarDate>(&value)) {
        if (keys.size() == 3) {
            w.Integer(keys[0], date->day);
            w.Integer(keys[1], date->month);
            w.Integer(keys[2], date->year);
        } else {
            w.String(keys[0], IsoDate(*date));
        }
    } else {
        // Reached when the value holds none of the four alternatives above.
        w.Null(keys[0]);
    }
}

// The severance paid out: the severance less what is withheld on it.
double PaidOut(const SeveranceInput& input, const ChartWithholding& withheld) {
    return input.severance - WithheldTotal(withheld);
}

// Copies the text so that it can be joined with + into labels.
std::string Say(CalcMessage message, Language language) { return std::string(Text(message, language)); }

// The chart the employer withholds by, and its rule: the one-fifth rule, at most
// the tax under full taxation, or the severance fully taxed as a non-recurring payment.
std::string WithholdingRule(const ChartWithholding& withheld, Language language) {
    // The chart's variant name fills the rule text's {1}.
    return Text(withheld.oneFifthRule ? WithholdingRuleOneFifth : WithholdingRuleFull, language,
                {withheld.variant});
}

}  // namespace

// The withholding is taken from the calculation's result, so it must follow CalcSeverance; without
// withWithholding it stays empty.
CalcOutcome ComputeOutcome(const SeveranceInput& input, bool withWithholding) {
    CalcOutcome outcome{input, CalcSeverance(input), withWithholding, std::nullopt};
    if (withWithholding) outcome.withholding = SeveranceWithholding(input, outcome.result);
    return outcome;
}

std::string WithholdingNotAvailable(int year, Language language) {
    return Text(CalcMessage::NoWithholdingBefore2006, language, {std::to_string(year)}) + "\n";
}

// The refund's sign picks the label and its magnitude is shown; a refund of -120.5 gives the
// back-payment label with 120,50. The assessed-taxes label follows the input's method, not the
// withholding chart's rule.
std::string WithholdingLines(const SeveranceInput& input, const SeveranceResult& result,
                             const ChartWithholding& withheld, char decimalSeparator, Language language) {
    const double refund = ExpectedRefund(withheld, result);
    std::vector<std::vector<std::string>> rows = WorkRows(result, decimalSeparator, language);
    rows.insert(
        rows.end(),
        {
            {Say(WithheldWageTax, language), Shown(withheld.wageTax, decimalSeparator)},
            {Say(WithheldSurcharge, language), Shown(withheld.surcharge, decimalSeparator)},
            {Say(WithheldChurchTax, language), Shown(withheld.churchTax, decimalSeparator)},
            {Say(NetPaidOut, language), Shown(PaidOut(input, withheld), decimalSeparator)},
            {Say(input.fullTaxation ? AssessedTaxesFullTaxation : AssessedTaxesOneFifthRule, language),
             Shown(AssessedTaxes(result), decimalSeparator)},
            {Say(refund < 0 ? ExpectedBackPaymentWithReturn : ExpectedRefundWithReturn, language),
             Shown(std::fabs(refund), decimalSeparator)},
        });
    std::string text = Table(rows) + WithholdingRule(withheld, language) + "\n";
    // Added when either the withholding or the calculation reports its chart as not computed.
    if (!withheld.computed || !result.computed) text += Say(ChartCouldNotCompute, language) + "\n";
    return text;
}

// Numbered "5." as a step of --explain. The annual wage is the wage less the allowances, floored
// at zero: wage 30000 with allowances 35000 shows 0,00. Each label and variable-name pair follows
// the chart's rule, one-fifth or other payment.
std::string ExplainWithholding(const SeveranceInput& input, const SeveranceResult& result,
                               const ChartWithholding& withheld, char decimalSeparator, Language language) {
    const bool fifth = withheld.oneFifthRule;
    // Each row names the chart's own variables, by which its figures can be looked up.
    const auto label = [language](CalcMessage message, const char* names) {
        return "  " + Say(message, language) + " (" + names + ")";
    };
    const std::string severance = Shown(result.taxableSeverance, decimalSeparator) + " EUR";
    std::string text = "5. " + WithholdingRule(withheld, language) + "\n";
    text += Table({
        {label(AnnualWageWithoutSeverance, "RE4, JRE4"),
         Shown(std::max(0.0, input.wage - input.allowances), decimalSeparator) + " EUR"},
        {fifth ? label(CompensationForSeveralYears, "VMT, ENTSCH")
               : label(CompensationAsOtherPayment, "SONSTB, SONSTENT"),
         severance},
        {label(WageTax, fifth ? "STV" : "STS"), Shown(withheld.wageTax, decimalSeparator) + " EUR"},
        {label(SolidaritySurcharge, fifth ? "SOLZV" : "SOLZS"),
         Shown(withheld.surcharge, decimalSeparator) + " EUR"},
        {"  " + Text(ChurchTaxOf, language, {fifth ? "BKV" : "BKS"}),
         Shown(withheld.churchTax, decimalSeparator) + " EUR"},
    });
    return text;
}

std::string ResultLines(const SeveranceResult& result, char decimalSeparator, Language language) {
    std::vector<std::vector<std::string>> rows = WorkRows(result, decimalSeparator, language);
    rows.insert(rows.end(),
                {
                    {Say(WageTaxOnSeverance, language), Shown(result.wageTax, decimalSeparator)},
                    {Say(PlusSurcharge, language), Shown(result.solidaritySurcharge, decimalSeparator)},
                    {Say(PlusChurchTax, language), Shown(result.churchTax, decimalSeparator)},
                    {Say(NetSeverance, language), Shown(result.netSeverance, decimalSeparator)},
                });
    // The note follows the table, so the figures are still shown when the chart failed.
    if (!result.computed) return Table(rows) + Say(ChartCouldNotCompute, language) + "\n";
    return Table(rows);
}

std::string CompareLines(const SeveranceInput& input, const SeveranceResult& fifth,
                         const SeveranceResult& full, const std::optional<ChartWithholding>& withholding,
                         char decimalSeparator, Language language) {
    // The saving is taken from the net amounts as shown, so that it is exactly
    // the difference a reader can work out from the two columns.
    const double saving = RoundN(fifth.netSeverance, 2) - RoundN(full.netSeverance, 2);
    // Age, tax-free part and taxable severance do not depend on the method.
    std::string text = Table(WorkRows(fifth, decimalSeparator, language)) + '\n';
    std::vector<std::vector<std::string>> rows{
        {"", Say(OneFifthRuleHeading, language), Say(FullTaxationHeading, language)},
        {Say(WageTaxOnSeverance, language), Shown(fifth.wageTax, decimalSeparator),
         Shown(full.wageTax, decimalSeparator)},
        {Say(PlusSurcharge, language), Shown(fifth.solidaritySurcharge, decimalSeparator),
         Shown(full.solidaritySurcharge, decimalSeparator)},
        {Say(PlusChurchTax, language), Shown(fifth.churchTax, decimalSeparator),
         Shown(full.churchTax, decimalSeparator)},
        {Say(NetSeverance, language), Shown(fifth.netSeverance, decimalSeparator),
         Shown(full.netSeverance, decimalSeparator)},
    };
    // The withholding becomes a fourth column; rows 0 to 4 must stay heading, wage tax, surcharge,
    // church tax and net, in the order built above.
    if (withholding) {
        const ChartWithholding& w = *withholding;
        rows[0].push_back(Say(WithholdingHeading, language));
        rows[1].push_back(Shown(w.wageTax, decimalSeparator));
        rows[2].push_back(Shown(w.surcharge, decimalSeparator));
        rows[3].push_back(Shown(w.churchTax, decimalSeparator));
        rows[4].push_back(Shown(PaidOut(input, w), decimalSeparator));
    }
    // This row has only two cells, so its figure stands under the one-fifth column.
    rows.push_back({Say(saving < 0 ? ExtraCostOfOneFifthRule : SavingByOneFifthRule, language),
                    Shown(std::fabs(saving), decimalSeparator)});
    text += Table(rows);
    // The one-fifth rule takes the differences without their sign, so where the
    // tax falls as the wage rises it can charge more than full taxation.
    if (saving < 0) text += Say(FullTaxationIsLower, language) + "\n";
    // Without a withholding the refund lines are skipped and the year is taken from the one-fifth
    // result.
    if (!withholding) return text + WithholdingNotAvailable(fifth.year, language);

    text += WithholdingRule(*withholding, language) + "\n";
    text += Say(ExpectedWithReturn, language) + "\n";
    std::vector<std::vector<std::string>> refunds;
    // The label is chosen by which result the pointer addresses; the sign of each refund picks
    // refund or back payment.
    for (const SeveranceResult* result : {&fifth, &full}) {
        const double refund = ExpectedRefund(*withholding, *result);
        const CalcMessage label = result == &fifth
                                      ? (refund < 0 ? BackPaymentUnderOneFifthRule : RefundUnderOneFifthRule)
                                      : (refund < 0 ? BackPaymentUnderFullTaxation : RefundUnderFullTaxation);
        refunds.push_back({"  " + Say(label, language), Shown(std::fabs(refund), decimalSeparator)});
    }
    text += Table(refunds);
    if (!fifth.computed || !full.computed || !withholding->computed)
        text += Say(ChartCouldNotCompute, language) + "\n";
    return text;
}

namespace {

// The withholding as JSON: the chart, its rule, the taxes withheld, the
// severance paid out and what the return gives back (negative: costs); null
// for a year without a chart.
std::string WithholdingJson(const CalcOutcome& outcome) {
    // A year without a chart has no withholding and is written as JSON null.
    if (!outcome.withholding) return "null";
    const ChartWithholding& withheld = *outcome.withholding;
    std::string json;
    JsonObjectWriter w(json);
    w.Open();
    w.String("chart", withheld.variant);
    w.Boolean("one_fifth_rule", withheld.oneFifthRule);
    w.Boolean("computed", withheld.computed);
    w.Number("wage_tax", withheld.wageTax);
    w.Number("solidarity_surcharge", withheld.surcharge);
    w.Number("church_tax", withheld.churchTax);
    w.Number("net_severance", PaidOut(outcome.input, withheld));
    w.Number("refund", ExpectedRefund(withheld, outcome.result));
    w.Close();
    return json;
}

}  // namespace

// Reserving 1024 bytes up front saves regrowing the string while the fields are added.
std::string OutcomeJson(const CalcOutcome& outcome, char decimalSeparator, bool withRuns) {
    const SeveranceInput& in = outcome.input;
    const SeveranceResult& r = outcome.result;
    std::string json;
    json.reserve(1024);
    JsonObjectWriter w(json);
    auto shown = [&w, decimalSeparator](std::string_view key, double value) {
        w.String(key, Shown(value, decimalSeparator));
    };
    w.Open();
    // The inputs by name, as the options take them; sent back as a --jsonl line
    // they give the same calculation.
    w.Open("inputs");
    for (const InputDescriptor* input : kInputsInJsonOrder) WriteInput(w, *input, in);
    w.Close();
    w.Integer("age", r.age);
    w.String("age_date", IsoDate(r.ageDate));
    w.Number("tax_free_part", r.taxFreePart);
    w.Number("taxable_severance", r.taxableSeverance);
    // Exactly one of engine_year and chart carries a value and the other is null: the engine year
    // when no chart computed, the chart's variant when one did.
    if (r.chart == nullptr) {
        w.Integer("engine_year", r.engineYear);
    } else {
        w.Null("engine_year");
    }
    if (r.chart != nullptr) {
        w.String("chart", r.chart->variant);
    } else {
        w.Null("chart");
    }
    w.Boolean("computed", r.computed);
    w.Number("wage_tax", r.wageTax);
    w.Number("solidarity_surcharge", r.solidaritySurcharge);
    w.Number("church_tax", r.churchTax);
    w.Number("net_severance", r.netSeverance);
    // These repeat the four results as text through Shown, with the caller's decimal separator.
    w.Open("formatted");
    shown("wage_tax", r.wageTax);
    shown("solidarity_surcharge", r.solidaritySurcharge);
    shown("church_tax", r.churchTax);
    shown("net_severance", r.netSeverance);
    w.Close();
    if (withRuns) w.Raw("runs", RunsJson(in, r));
    // The key appears only when the withholding was asked for; WithholdingJson writes null for a
    // year without a chart.
    if (outcome.withWithholding) w.Raw("withholding", WithholdingJson(outcome));
    w.Close();
    return json;
}
