#include "calc_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "amount_text.h"
#include "calc_explain.h"
#include "input_lists.h"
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
    auto field = [](std::string_view key, const std::string& value) {
        return JsonString(key) + ':' + value;
    };
    auto integer = [](long long value) { return std::to_string(value); };
    auto boolean = [](bool value) { return std::string(value ? "true" : "false"); };
    // The inputs by name, as the options take them; sent back as a --jsonl line
    // they give the same calculation.
    std::string json = "{\"inputs\":{";
    json += field(kYearList.jsonKey, integer(r.year)) + ',';
    json += field("wage", JsonNumber(in.wage)) + ',';
    json += field("allowances", JsonNumber(in.allowances)) + ',';
    json += field("severance", JsonNumber(in.severance)) + ',';
    json += field("service_years", integer(in.serviceYears)) + ',';
    json += field("birth_day", integer(in.birthDay)) + ',';
    json += field("birth_month", integer(in.birthMonth)) + ',';
    json += field("birth_year", integer(in.birthYear)) + ',';
    json += field("today", JsonString(IsoDate(in.today))) + ',';
    json += field(kTaxClassList.jsonKey, ChoiceJson(kTaxClassList, in.taxClass)) + ',';
    json += field(kChurchList.jsonKey, ChoiceJson(kChurchList, in.churchRate)) + ',';
    json += field(kSocialList.jsonKey, ChoiceJson(kSocialList, in.insured ? 1 : 0)) + ',';
    json += field(kMethodList.jsonKey, ChoiceJson(kMethodList, in.fullTaxation ? 1 : 0)) + ',';
    json += field("children", JsonNumber(in.children)) + ',';
    json += field(kChildlessList.jsonKey,
                  OrNull(in.childless, [](bool c) { return ChoiceJson(kChildlessList, c ? 1 : 0); })) + ',';
    json += field("children_under_25", OrNull(in.childrenUnder25, [](int n) { return std::to_string(n); })) + ',';
    json += field(kHealthList.jsonKey, ChoiceJson(kHealthList, static_cast<int>(in.health))) + ',';
    json += field("private_premium", JsonNumber(in.privatePremium)) + ',';
    json += field("additional_rate", OrNull(in.additionalRate, [](double rate) { return JsonNumber(rate); })) + ',';
    json += field("east_pension_ceiling", boolean(in.eastPensionCeiling)) + ',';
    json += field("agreed_before_2006", boolean(in.agreedBefore2006));
    json += "},";
    json += field("age", integer(r.age)) + ',';
    json += field("age_date", JsonString(IsoDate(r.ageDate))) + ',';
    json += field("tax_free_part", JsonNumber(r.taxFreePart)) + ',';
    json += field("taxable_severance", JsonNumber(r.taxableSeverance)) + ',';
    json += field("wage_tax", JsonNumber(r.wageTax)) + ',';
    json += field("solidarity_surcharge", JsonNumber(r.solidaritySurcharge)) + ',';
    json += field("church_tax", JsonNumber(r.churchTax)) + ',';
    json += field("net_severance", JsonNumber(r.netSeverance)) + ',';
    json += "\"formatted\":{";
    json += field("wage_tax", JsonString(Shown(r.wageTax, decimalSeparator))) + ',';
    json +=
        field("solidarity_surcharge", JsonString(Shown(r.solidaritySurcharge, decimalSeparator))) +
        ',';
    json += field("church_tax", JsonString(Shown(r.churchTax, decimalSeparator))) + ',';
    json += field("net_severance", JsonString(Shown(r.netSeverance, decimalSeparator)));
    json += '}';
    if (withRuns) json += ',' + field("runs", RunsJson(in, r));
    json += '}';
    return json;
}
