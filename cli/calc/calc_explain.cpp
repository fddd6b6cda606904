#include "calc_explain.h"

#include <array>
#include <string>
#include <cstdio>
#include <vector>

#include "amount_text.h"
#include "input_lists.h"
#include "json_number.h"
#include "terminal_text.h"

namespace {

// A field of an engine run worth showing: the engine's name, a German label,
// and whether the engine holds it in cents (else in whole euro).
struct RunField {
    const char* key;
    const char* label;
    bool inCents;
    double (*value)(const CSteuerBerechnung& engine);
    bool only2002;  // the tariff of 2002 taxes the wage of a table step
};

const RunField kRunFields[] = {
    {"RE4", "Arbeitslohn (RE4)", true, [](const CSteuerBerechnung& e) { return e.Input.RE4; },
     false},
    {"ALTE", "Altersentlastungsbetrag (ALTE)", true,
     [](const CSteuerBerechnung& e) { return e.ALTE; }, false},
    {"ZRE4", "Jahresarbeitslohn nach Freibeträgen (ZRE4)", false,
     [](const CSteuerBerechnung& e) { return e.ZRE4; }, false},
    {"ZRE4Step", "Arbeitslohn der Tabellenstufe (ZRE4Step)", false,
     [](const CSteuerBerechnung& e) { return e.ZRE4Step; }, true},
    {"ZTABFB", "Tabellenfreibeträge (ZTABFB)", false,
     [](const CSteuerBerechnung& e) { return e.ZTABFB; }, false},
    {"VSP", "Vorsorgepauschale (VSP)", false, [](const CSteuerBerechnung& e) { return e.VSP; },
     false},
    {"ZVE", "zu versteuerndes Einkommen (ZVE)", false,
     [](const CSteuerBerechnung& e) { return e.ZVE; }, false},
    {"LSTLZZ", "Jahreslohnsteuer (LSTLZZ)", true,
     [](const CSteuerBerechnung& e) { return e.Output.LSTLZZ; }, false},
    {"SOLZLZZ", "Solidaritätszuschlag (SOLZLZZ)", true,
     [](const CSteuerBerechnung& e) { return e.Output.SOLZLZZ; }, false},
    {"BK", "Bemessungsgrundlage Kirchensteuer (BK)", true,
     [](const CSteuerBerechnung& e) { return e.Output.BK; }, false},
};

bool Shows(const RunField& field, const CSteuerBerechnung& engine) {
    return !field.only2002 || engine.Year == 2002;
}

std::string Euro(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true) + " EUR";
}

std::string Amount(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true);
}

std::string ChurchLabel(double rate) {
    if (rate == 0) return "Kirchensteuer (keine)";
    return "Kirchensteuer (" + std::to_string(static_cast<int>(rate)) + " % von BK)";
}

std::string RunTable(const SeveranceRun& run, double churchRate, char sep) {
    std::vector<std::vector<std::string>> rows;
    for (const RunField& field : kRunFields) {
        if (!Shows(field, run.engine)) continue;
        const double value = field.value(run.engine);
        rows.push_back({"  " + std::string(field.label),
                        Euro(field.inCents ? value * 0.01 : value, sep)});
    }
    rows.push_back({"  " + ChurchLabel(churchRate), Euro(run.churchTax, sep)});
    return Table(rows);
}

// "|a − b| × 5" under the one-fifth rule, "a − b" under full taxation.
std::string Difference(double second, double first, bool full, char sep) {
    const std::string text = Amount(second, sep) + " − " + Amount(first, sep);
    return full ? text : "|" + text + "| × 5";
}

}  // namespace

std::string TaxClassName(int taxClass) {
    return std::string(ItemAt(kTaxClassList, PositionOfValue(kTaxClassList, taxClass)).spelling);
}

std::string GermanDate(const CalendarDate& date) {
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d.%02d.%04d", date.day, date.month, date.year);
    return buffer.data();
}

std::vector<std::vector<std::string>> WorkRows(const SeveranceResult& result,
                                               char decimalSeparator) {
    return {
        {"Lebensalter am " + GermanDate(result.ageDate) + ":", std::to_string(result.age)},
        {"Steuerfreier Teil der Abfindung in EUR:",
         Amount(result.taxFreePart, decimalSeparator)},
        {"Steuerpflichtige Abfindung in EUR:", Amount(result.taxableSeverance, decimalSeparator)},
    };
}

std::string ExplainLines(const SeveranceInput& input, const SeveranceResult& r, char sep) {
    const bool full = input.fullTaxation;
    std::string text = std::string("Berechnung der Steuer auf die Abfindung: ") +
                       (full ? "Volle Besteuerung" : "Fünftelregelung") + "\n";
    const std::string tariff = "Tarif " + std::to_string(r.engineYear) + ", Steuerklasse " +
                               TaxClassName(r.wageRun.engine.Input.STKL);

    text += "\n1. Steuerfreier Teil und steuerpflichtige Abfindung\n";
    std::vector<std::vector<std::string>> rows{
        {"  Lebensalter am " + GermanDate(r.ageDate), std::to_string(r.age) + " Jahre"},
        {"  Betriebszugehörigkeit", std::to_string(input.serviceYears) + " Jahre"},
        {"  Bruttoabfindung", Euro(input.severance, sep)},
        {"  − steuerfreier Teil", Euro(r.taxFreePart, sep)},
        {"  = steuerpflichtige Abfindung (nicht unter 0)", Euro(r.taxableSeverance, sep)},
    };
    if (!full) rows.push_back({"  davon ein Fünftel", Euro(r.taxableSeverance * 0.2, sep)});
    text += Table(rows);

    text += "\n2. Lohnsteuer auf den Jahresarbeitslohn allein (" + tariff + ")\n";
    text += RunTable(r.wageRun, r.churchRate, sep);
    text += std::string("\n3. Lohnsteuer auf den Jahresarbeitslohn und ") +
            (full ? "die ganze steuerpflichtige Abfindung\n"
                  : "ein Fünftel der steuerpflichtigen Abfindung\n");
    text += RunTable(r.severanceRun, r.churchRate, sep);

    text += std::string("\n4. Steuer auf die Abfindung: Unterschied der Berechnungen") +
            (full ? "" : ", mal 5 (Fünftelregelung)") + "\n";
    const SeveranceRun& a = r.wageRun;
    const SeveranceRun& b = r.severanceRun;
    text += Table({
        {"  Lohnsteuer: " + Difference(b.wageTax, a.wageTax, full, sep), Euro(r.wageTax, sep)},
        {"  Solidaritätszuschlag: " + Difference(b.surcharge, a.surcharge, full, sep),
         Euro(r.solidaritySurcharge, sep)},
        {"  Kirchensteuer: " + Difference(b.churchTax, a.churchTax, full, sep),
         Euro(r.churchTax, sep)},
        {"  Nettoabfindung: " + Amount(input.severance, sep) + " − " + Amount(r.wageTax, sep) +
             " − " + Amount(r.solidaritySurcharge, sep) + " − " + Amount(r.churchTax, sep),
         Euro(r.netSeverance, sep)},
    });
    return text;
}

std::string RunsJson(const SeveranceInput& input, const SeveranceResult& result) {
    const SeveranceRun* runs[] = {&result.wageRun, &result.severanceRun};
    const char* names[] = {"wage", input.fullTaxation ? "full" : "fifth"};
    std::string json = "[";
    for (int i = 0; i < 2; ++i) {
        const SeveranceRun& run = *runs[i];
        if (i > 0) json += ',';
        json += std::string("{\"run\":\"") + names[i] + '"';
        for (const RunField& field : kRunFields) {
            if (!Shows(field, run.engine)) continue;
            json += std::string(",\"") + field.key + "\":" + JsonNumber(field.value(run.engine));
        }
        json += ",\"wage_tax\":" + JsonNumber(run.wageTax);
        json += ",\"surcharge\":" + JsonNumber(run.surcharge);
        json += ",\"church_tax\":" + JsonNumber(run.churchTax) + '}';
    }
    return json + ']';
}
