#include "calc_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "amount_text.h"
#include "calc_explain.h"
#include "input_lists.h"
#include "json_object_writer.h"
#include "rounding.h"
#include "severance_calc.h"
#include "severance_reading.h"
#include "terminal_text.h"

namespace {

const char* const kWageTaxLabel = "Lohnsteuer auf Abfindungsbetrag in EUR:";
const char* const kSurchargeLabel = "zzgl. Solidaritätsbeitrag in EUR:";
const char* const kChurchTaxLabel = "zzgl. Kirchensteuer in EUR:";
const char* const kNetLabel = "Nettoabfindungsbetrag in EUR:";
const char* const kFifthHeading = "Fünftelregelung";
const char* const kFullHeading = "Volle Besteuerung";
const char* const kSavingLabel = "Ersparnis durch die Fünftelregelung in EUR:";
const char* const kCostLabel = "Mehrbelastung durch die Fünftelregelung in EUR:";
const char* const kFullIsLowerNote =
    "Hinweis: Hier ergibt die volle Besteuerung den niedrigeren Betrag.";

std::string Shown(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true);
}

std::string IsoDate(const CalendarDate& date) {
    if (date.year >= 0 && date.year <= 9999 && date.month >= 0 && date.month <= 99 && date.day >= 0 &&
        date.day <= 99) {
        const auto digit = [](int value, int unit) { return static_cast<char>('0' + value / unit % 10); };
        const char text[] = {digit(date.year, 1000), digit(date.year, 100), digit(date.year, 10),
                             digit(date.year, 1), '-', digit(date.month, 10), digit(date.month, 1), '-',
                             digit(date.day, 10), digit(date.day, 1)};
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

template <typename T, typename Write>
std::string OrNull(const std::optional<T>& value, Write write) {
    return value ? write(*value) : std::string("null");
}

}  // namespace

SeveranceReading ReadRequest(const CalcRequest& request, const IClock& clock) {
    const FixedClock fixed(request.today.value_or(CalendarDate{}));
    const IClock& today = request.today ? static_cast<const IClock&>(fixed) : clock;
    return ReadSeveranceInput(request.entries, today);
}

std::string ResultLines(const SeveranceResult& result, char decimalSeparator) {
    std::vector<std::vector<std::string>> rows = WorkRows(result, decimalSeparator);
    rows.insert(rows.end(), {
                                {kWageTaxLabel, Shown(result.wageTax, decimalSeparator)},
                                {kSurchargeLabel, Shown(result.solidaritySurcharge, decimalSeparator)},
                                {kChurchTaxLabel, Shown(result.churchTax, decimalSeparator)},
                                {kNetLabel, Shown(result.netSeverance, decimalSeparator)},
                            });
    return Table(rows);
}

std::string CompareLines(const SeveranceResult& fifth, const SeveranceResult& full,
                         char decimalSeparator) {
    // The saving is taken from the net amounts as shown, so that it is exactly
    // the difference a reader can work out from the two columns.
    const double saving = RoundN(fifth.netSeverance, 2) - RoundN(full.netSeverance, 2);
    // Age, tax-free part and taxable severance do not depend on the method.
    std::string text = Table(WorkRows(fifth, decimalSeparator)) + '\n';
    text += Table({
        {"", kFifthHeading, kFullHeading},
        {kWageTaxLabel, Shown(fifth.wageTax, decimalSeparator),
         Shown(full.wageTax, decimalSeparator)},
        {kSurchargeLabel, Shown(fifth.solidaritySurcharge, decimalSeparator),
         Shown(full.solidaritySurcharge, decimalSeparator)},
        {kChurchTaxLabel, Shown(fifth.churchTax, decimalSeparator),
         Shown(full.churchTax, decimalSeparator)},
        {kNetLabel, Shown(fifth.netSeverance, decimalSeparator),
         Shown(full.netSeverance, decimalSeparator)},
        {saving < 0 ? kCostLabel : kSavingLabel, Shown(std::fabs(saving), decimalSeparator)},
    });
    // The one-fifth rule takes the differences without their sign, so where the
    // tax falls as the wage rises it can charge more than full taxation.
    if (saving < 0) text += kFullIsLowerNote + std::string("\n");
    return text;
}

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
    w.Integer(kYearList.jsonKey, r.year);
    w.Number("wage", in.wage);
    w.Number("allowances", in.allowances);
    w.Number("severance", in.severance);
    w.Integer("service_years", in.serviceYears);
    w.Integer("birth_day", in.birthDay);
    w.Integer("birth_month", in.birthMonth);
    w.Integer("birth_year", in.birthYear);
    w.String("today", IsoDate(in.today));
    w.Raw(kTaxClassList.jsonKey, ChoiceJson(kTaxClassList, in.taxClass));
    w.Raw(kChurchList.jsonKey, ChoiceJson(kChurchList, in.churchRate));
    w.Raw(kSocialList.jsonKey, ChoiceJson(kSocialList, in.insured ? 1 : 0));
    w.Raw(kMethodList.jsonKey, ChoiceJson(kMethodList, in.fullTaxation ? 1 : 0));
    w.Number("children", in.children);
    w.Raw(kChildlessList.jsonKey,
          OrNull(in.childless, [](bool c) { return ChoiceJson(kChildlessList, c ? 1 : 0); }));
    w.Raw("children_under_25", OrNull(in.childrenUnder25, [](int n) { return std::to_string(n); }));
    w.Raw(kHealthList.jsonKey, ChoiceJson(kHealthList, static_cast<int>(in.health)));
    w.Number("private_premium", in.privatePremium);
    w.Raw("additional_rate", OrNull(in.additionalRate, [](double rate) { return JsonNumber(rate); }));
    w.Boolean("east_pension_ceiling", in.eastPensionCeiling);
    w.Boolean("agreed_before_2006", in.agreedBefore2006);
    w.Close();
    w.Integer("age", r.age);
    w.String("age_date", IsoDate(r.ageDate));
    w.Number("tax_free_part", r.taxFreePart);
    w.Number("taxable_severance", r.taxableSeverance);
    w.Number("wage_tax", r.wageTax);
    w.Number("solidarity_surcharge", r.solidaritySurcharge);
    w.Number("church_tax", r.churchTax);
    w.Number("net_severance", r.netSeverance);
    w.Open("formatted");
    shown("wage_tax", r.wageTax);
    shown("solidarity_surcharge", r.solidaritySurcharge);
    shown("church_tax", r.churchTax);
    shown("net_severance", r.netSeverance);
    w.Close();
    if (withRuns) w.Raw("runs", RunsJson(in, r));
    w.Close();
    return json;
}
