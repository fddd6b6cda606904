#include "calc_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "amount_text.h"
#include "rounding.h"
#include "severance_reading.h"

namespace {

const char* const kWageTaxLabel = "Lohnsteuer auf Abfindungsbetrag in EUR:";
const char* const kSurchargeLabel = "zzgl. Solidaritätsbeitrag in EUR:";
const char* const kChurchTaxLabel = "zzgl. Kirchensteuer in EUR:";
const char* const kNetLabel = "Nettoabfindungsbetrag in EUR:";
const char* const kFifthHeading = "Fünftelregelung";
const char* const kFullHeading = "Volle Besteuerung";
const char* const kSavingLabel = "Ersparnis durch die Fünftelregelung in EUR:";
const char* const kCostLabel = "Mehrbelastung durch die Fünftelregelung in EUR:";

std::string Shown(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true);
}

// Width on a terminal: characters, not bytes (the labels hold umlauts).
std::size_t DisplayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    return w >= width ? text : std::string(width - w, ' ') + text;
}

// Rows of a label and value columns: labels left-aligned, values right-aligned.
std::string Table(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line = PadRight(row[0], widths[0]);
        for (std::size_t i = 1; i < row.size(); ++i) line += "  " + PadLeft(row[i], widths[i]);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + '\n';
    }
    return text;
}

std::string IsoDate(const CalendarDate& date) {
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer.data();
}

}  // namespace

SeveranceReading ReadRequest(const CalcRequest& request, const IClock& clock) {
    const FixedClock fixed(request.today.value_or(CalendarDate{}));
    const IClock& today = request.today ? static_cast<const IClock&>(fixed) : clock;
    return ReadSeveranceInput(request.entries, today);
}

std::string ResultLines(const SeveranceResult& result, char decimalSeparator) {
    return Table({
        {kWageTaxLabel, Shown(result.wageTax, decimalSeparator)},
        {kSurchargeLabel, Shown(result.solidaritySurcharge, decimalSeparator)},
        {kChurchTaxLabel, Shown(result.churchTax, decimalSeparator)},
        {kNetLabel, Shown(result.netSeverance, decimalSeparator)},
    });
}

std::string CompareLines(const SeveranceResult& fifth, const SeveranceResult& full,
                         char decimalSeparator) {
    // The saving is taken from the net amounts as shown, so that it is exactly
    // the difference a reader can work out from the two columns.
    const double saving = RoundN(fifth.netSeverance, 2) - RoundN(full.netSeverance, 2);
    return Table({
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
}

std::string OutcomeJson(const CalcOutcome& outcome, char decimalSeparator) {
    const SeveranceInput& in = outcome.input;
    const SeveranceResult& r = outcome.result;
    auto field = [](const char* key, const std::string& value) {
        return JsonString(key) + ':' + value;
    };
    auto integer = [](int value) { return std::to_string(value); };
    std::string json = "{\"inputs\":{";
    json += field("wage", JsonNumber(in.wage)) + ',';
    json += field("allowances", JsonNumber(in.allowances)) + ',';
    json += field("severance", JsonNumber(in.severance)) + ',';
    json += field("service_years", integer(in.serviceYears)) + ',';
    json += field("birth_day", integer(in.birthDay)) + ',';
    json += field("birth_month", integer(in.birthMonth)) + ',';
    json += field("birth_year", integer(in.birthYear)) + ',';
    json += field("today", JsonString(IsoDate(in.today))) + ',';
    json += field("year_index", integer(in.yearIndex)) + ',';
    json += field("tax_class_index", integer(in.taxClassIndex)) + ',';
    json += field("church_index", integer(in.churchIndex)) + ',';
    json += field("social_index", integer(in.socialIndex)) + ',';
    json += field("full", in.fullTaxation ? "true" : "false");
    json += "},";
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
    json += "}}";
    return json;
}
