/*
 * Turns a finished severance calculation into a step-by-step text explanation and into a JSON
 * array of its two runs. Two tables drive both outputs. kRunFields reads the engine of the tariff
 * years and kChartFields reads a flow-chart run; each entry gives the field's name, label, unit
 * and accessor. A non-null result.chart selects the chart path in both ExplainLines and RunsJson.
 * The text divides cent values by 100 and shows euro, while the JSON writes each value in the unit
 * its run holds it in.
 */
#include "calc_explain.h"

#include <array>
#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "amount_text.h"
#include "calc_messages.h"
#include "input_lists.h"
#include "json_number.h"
#include "json_string.h"
#include "terminal_text.h"

namespace {

// A field of an engine run worth showing: the engine's name, the label's text
// (shown with the name after it), and whether the engine holds it in cents (else
// in whole euro).
struct RunField {
    // The engine's name for the value, shown in parentheses after the label and used as the JSON
    // key.
    const char* key;
    CalcMessage label;
    // When true, the explanation multiplies by 0.01 before showing euro; RunsJson writes the raw
    // value either way.
    bool inCents;
    // A capture-free lambda in each row that reads the value from the engine.
    double (*value)(const CSteuerBerechnung& engine);
    bool only2002;  // the tariff of 2002 taxes the wage of a table step
};

// Row order here sets the order of the explanation's rows and of the JSON keys.
const RunField kRunFields[] = {
    {"RE4", CalcMessage::Wage, true, [](const CSteuerBerechnung& e) { return e.Input.RE4; }, false},
    {"ALTE", CalcMessage::OldAgeRelief, true, [](const CSteuerBerechnung& e) { return e.ALTE; }, false},
    {"ZRE4", CalcMessage::AnnualWageAfterAllowances, false, [](const CSteuerBerechnung& e) { return e.ZRE4; },
     false},
    {"ZRE4Step", CalcMessage::WageOfTableStep, false, [](const CSteuerBerechnung& e) { return e.ZRE4Step; },
     true},
    {"ZTABFB", CalcMessage::TableAllowances, false, [](const CSteuerBerechnung& e) { return e.ZTABFB; },
     false},
    {"VSP", CalcMessage::ProvisionLumpSum, false, [](const CSteuerBerechnung& e) { return e.VSP; }, false},
    {"ZVE", CalcMessage::TaxableIncome, false, [](const CSteuerBerechnung& e) { return e.ZVE; }, false},
    {"LSTLZZ", CalcMessage::AnnualWageTax, true, [](const CSteuerBerechnung& e) { return e.Output.LSTLZZ; },
     false},
    {"SOLZLZZ", CalcMessage::SolidaritySurcharge, true,
     [](const CSteuerBerechnung& e) { return e.Output.SOLZLZZ; }, false},
    {"BK", CalcMessage::ChurchTaxBase, true, [](const CSteuerBerechnung& e) { return e.Output.BK; }, false},
};

// Every field shows except ZRE4Step, which shows only when the engine's year is 2002. The text and
// the JSON both ask here.
bool Shows(const RunField& field, const CSteuerBerechnung& engine) {
    return !field.only2002 || engine.Year == 2002;
}

std::string Euro(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true) + " EUR";
}

std::string Amount(double value, char decimalSeparator) {
    return ShowAmount(value, 2, decimalSeparator, true);
}

// A run's value as a row label: "  Arbeitslohn (RE4)".
std::string FieldLabel(CalcMessage label, const char* key, Language language) {
    return "  " + std::string(Text(label, language)) + " (" + key + ")";
}

std::string ChurchLabel(double rate, Language language) {
    // A rate of exactly 0 names no base. Any other rate is cut to a whole number for the label, so
    // 8.5 shows as 8.
    if (rate == 0) return std::string(Text(CalcMessage::ChurchTaxNone, language));
    return Text(CalcMessage::ChurchTaxOfBase, language, {std::to_string(static_cast<int>(rate))});
}

std::string RunTable(const SeveranceRun& run, double churchRate, char sep, Language language) {
    std::vector<std::vector<std::string>> rows;
    for (const RunField& field : kRunFields) {
        if (!Shows(field, run.engine)) continue;
        const double value = field.value(run.engine);
        // RE4 held as 4500000 cents shows as 45000 EUR. ZVE, held in euro, is shown as it is.
        rows.push_back(
            {FieldLabel(field.label, field.key, language), Euro(field.inCents ? value * 0.01 : value, sep)});
    }
    // The church tax row comes from the run itself, not from the engine, and always closes the
    // table.
    rows.push_back({"  " + ChurchLabel(churchRate, language), Euro(run.churchTax, sep)});
    return Table(rows);
}

// A value of a chart run worth showing: the chart's name, the label's text
// (shown with the name after it), and whether the chart holds it in cents (its
// inputs and outputs) or in euro (its working values).
struct ChartField {
    const char* key;
    CalcMessage label;
    bool inCents;
    // Returns a reference to the BigDecimal held in the run.
    const BigDecimal& (*value)(const ChartEstimateRun& run);
};

// The inputs and outputs (RE4, LSTLZZ, SOLZLZZ, BK) are in cents; the rest are the chart's working
// values in euro.
const ChartField kChartFields[] = {
    {"RE4", CalcMessage::Wage, true,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.input.RE4; }},
    {"ZRE4", CalcMessage::AnnualWageAfterAllowances, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.ZRE4; }},
    {"ZTABFB", CalcMessage::TableAllowances, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.ZTABFB; }},
    {"VSP", CalcMessage::ProvisionLumpSum, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.VSP; }},
    {"ZVE", CalcMessage::TaxableIncome, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.ZVE; }},
    {"X", CalcMessage::IncomePerSplittingShare, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.X; }},
    {"ST", CalcMessage::TariffTax, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.ST; }},
    {"LSTJAHR", CalcMessage::AnnualWageTax, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.LSTJAHR; }},
    {"JBMG", CalcMessage::SurchargeBase, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.JBMG; }},
    {"SOLZJ", CalcMessage::AnnualSurcharge, false,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.working.SOLZJ; }},
    {"LSTLZZ", CalcMessage::WageTax, true,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.output.LSTLZZ; }},
    {"SOLZLZZ", CalcMessage::SolidaritySurcharge, true,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.output.SOLZLZZ; }},
    {"BK", CalcMessage::ChurchTaxBase, true,
     [](const ChartEstimateRun& r) -> const BigDecimal& { return r.output.BK; }},
};

// The chart's inputs the calculation sets from the person, as the chart names
// them; an input the chart of that year does not have is left out.
constexpr std::string_view kShownChartInputs[] = {"LZZ", "STKL", "ZKF",  "R",       "ALTER1", "AJAHR", "KRV",
                                                  "ALV", "PKV",  "PKPV", "PKPVAGZ", "PVZ",    "PVA",   "KVZ"};

// A chart input's value as the chart writes it ("1", "1.70").
std::string ChartInputText(const charts::ChartInputField& field, const charts::ChartInput& in) {
    // field.member holds one of several pointer-to-member types. visit calls the lambda with
    // whichever one is held, and the branch is chosen at compile time by the member's type.
    return std::visit(
        [&](auto member) {
            const auto& value = in.*member;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, BigDecimal>) {
                return value.toPlainString();
            } else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, double>) {
                // Doubles go through JsonNumber, and any other member type, such as an int,
                // through std::to_string.
                return JsonNumber(value);
            } else {
                return std::to_string(value);
            }
        },
        field.member);
}

// Matches the chart's spelling or its folded spelling and returns the first match. Returns null
// when the chart of that year has no such input.
const charts::ChartInputField* FindChartInput(const charts::ChartInfo& chart, std::string_view name) {
    for (const charts::ChartInputField& field : chart.inputs) {
        if (field.name == name || field.folded == name) return &field;
    }
    return nullptr;
}

// "LZZ 1, STKL 3, ZKF 0.0, R 1, KRV 0, PKV 0, PVZ 0, KVZ 1.70"
std::string ChartInputLine(const charts::ChartInfo& chart, const charts::ChartInput& in) {
    std::string line;
    // The selection and order come from kShownChartInputs, not from the chart, while each name is
    // written in the chart's own spelling.
    for (std::string_view name : kShownChartInputs) {
        const charts::ChartInputField* field = FindChartInput(chart, name);
        if (field == nullptr) continue;
        line += (line.empty() ? "" : ", ") + std::string(field->name) + " " + ChartInputText(*field, in);
    }
    return line;
}

std::string ChartRunTable(const charts::ChartInfo& chart, const SeveranceRun& run, double churchRate,
                          char sep, Language language) {
    // The input line is written even when the chart could not compute.
    std::string text =
        "  " + Text(CalcMessage::ChartInputs, language, {ChartInputLine(chart, run.chart.input)}) + "\n";
    if (!run.chart.computed) {
        // Without a computed run, no value rows and no church tax row follow.
        return text + "  " + std::string(Text(CalcMessage::ChartCouldNotComputeStep, language)) + "\n";
    }
    std::vector<std::vector<std::string>> rows;
    for (const ChartField& field : kChartFields) {
        // The exact decimal is turned into a double only for display; the JSON keeps the exact
        // text.
        const double value = field.value(run.chart).doubleValue();
        rows.push_back(
            {FieldLabel(field.label, field.key, language), Euro(field.inCents ? value * 0.01 : value, sep)});
    }
    rows.push_back({"  " + ChurchLabel(churchRate, language), Euro(run.churchTax, sep)});
    return text + Table(rows);
}

// "|a − b| × 5" under the one-fifth rule, "a − b" under full taxation.
std::string Difference(double second, double first, bool full, char sep) {
    const std::string text = Amount(second, sep) + " − " + Amount(first, sep);
    return full ? text : "|" + text + "| × 5";
}

}  // namespace

std::string RulesName(const SeveranceResult& result, Language language) {
    // A chart's variant takes precedence; the engine year is named only when there is no chart.
    if (result.chart != nullptr) return Text(CalcMessage::RulesOfChart, language, {result.chart->variant});
    return Text(CalcMessage::RulesOfTariff, language, {std::to_string(result.engineYear)});
}

std::string TaxClassName(int taxClass) {
    // Finds the position of the class value in kTaxClassList and returns the spelling of the item
    // there.
    return std::string(ItemAt(kTaxClassList, PositionOfValue(kTaxClassList, taxClass)).spelling);
}

std::string GermanDate(const CalendarDate& date) {
    // 48 bytes hold three ints of any size with their dots and NUL (at most 36), so snprintf never
    // cuts the date.
    std::array<char, 48> buffer{};
    // Day 1, month 2 and year 2005 give "01.02.2005". The fields are zero-padded but not limited
    // in width.
    std::snprintf(buffer.data(), buffer.size(), "%02d.%02d.%04d", date.day, date.month, date.year);
    return buffer.data();
}

std::vector<std::vector<std::string>> WorkRows(const SeveranceResult& result, char decimalSeparator,
                                               Language language) {
    // The age label gets a trailing colon here, while step 1 of the explanation uses the same
    // message without one.
    return {
        {Text(CalcMessage::AgeOn, language, {GermanDate(result.ageDate)}) + ":", std::to_string(result.age)},
        {std::string(Text(CalcMessage::TaxFreePart, language)), Amount(result.taxFreePart, decimalSeparator)},
        {std::string(Text(CalcMessage::TaxableSeverance, language)),
         Amount(result.taxableSeverance, decimalSeparator)},
    };
}

// Builds four numbered sections in order, each a heading line followed by a Table. The run tables
// come from the chart or the engine according to r.chart.
std::string ExplainLines(const SeveranceInput& input, const SeveranceResult& r, char sep, Language language) {
    using enum CalcMessage;
    const auto say = [language](CalcMessage message) { return std::string(Text(message, language)); };
    const bool full = input.fullTaxation;
    std::string text = say(full ? ExplainHeadingFullTaxation : ExplainHeadingOneFifthRule) + "\n";
    const std::string tariff =
        Text(RulesAndTaxClass, language, {RulesName(r, language), TaxClassName(input.taxClass)});
    auto runTable = [&](const SeveranceRun& run) {
        return r.chart != nullptr ? ChartRunTable(*r.chart, run, r.churchRate, sep, language)
                                  : RunTable(run, r.churchRate, sep, language);
    };

    text += "\n1. " + say(StepTaxFreePart) + "\n";
    std::vector<std::vector<std::string>> rows{
        {"  " + Text(AgeOn, language, {GermanDate(r.ageDate)}),
         Text(Years, language, {std::to_string(r.age)})},
        {"  " + say(ServiceYears), Text(Years, language, {std::to_string(input.serviceYears)})},
        {"  " + say(GrossSeverance), Euro(input.severance, sep)},
        {"  " + say(LessTaxFreePart), Euro(r.taxFreePart, sep)},
        {"  " + say(EqualsTaxableSeverance), Euro(r.taxableSeverance, sep)},
    };
    // Only under the one-fifth rule: a taxable severance of 10000 gives a row of 2000.
    if (!full) rows.push_back({"  " + say(OfWhichOneFifth), Euro(r.taxableSeverance * 0.2, sep)});
    text += Table(rows);

    // Step 2 always shows the wage run and step 3 the severance run. The rules and tax class
    // appear only in the heading of step 2.
    text += "\n2. " + Text(StepWageAlone, language, {tariff}) + "\n";
    text += runTable(r.wageRun);
    text += "\n3. " + say(full ? StepWageAndWholeSeverance : StepWageAndOneFifth) + "\n";
    text += runTable(r.severanceRun);

    text += "\n4. " + say(full ? StepDifference : StepDifferenceTimesFive) + "\n";
    const SeveranceRun& a = r.wageRun;
    const SeveranceRun& b = r.severanceRun;
    // The left column holds the formula built from both runs' figures. The right column holds the
    // result's own figures, which are read as computed elsewhere and not derived from the formula.
    text += Table({
        {"  " + say(WageTax) + ": " + Difference(b.wageTax, a.wageTax, full, sep), Euro(r.wageTax, sep)},
        {"  " + say(SolidaritySurcharge) + ": " + Difference(b.surcharge, a.surcharge, full, sep),
         Euro(r.solidaritySurcharge, sep)},
        {"  " + say(ChurchTax) + ": " + Difference(b.churchTax, a.churchTax, full, sep),
         Euro(r.churchTax, sep)},
        {"  " + say(NetSeveranceStep) + ": " + Amount(input.severance, sep) + " − " + Amount(r.wageTax, sep) +
             " − " + Amount(r.solidaritySurcharge, sep) + " − " + Amount(r.churchTax, sep),
         Euro(r.netSeverance, sep)},
    });
    return text;
}

namespace {

// A chart run under the chart's own names: RE4 and the outputs in cents, the
// working values in euro, each as the chart's exact decimal; the chart's input
// as "input".
void AppendChartRun(const charts::ChartInfo& chart, const ChartEstimateRun& run, std::string& json) {
    // Every key starts with a comma, so the caller must already have written a first member of the
    // object.
    json += ",\"variant\":" + JsonString(run.variant);
    json += std::string(",\"computed\":") + (run.computed ? "true" : "false");
    for (const ChartField& field : kChartFields) {
        // Each chart field is written as its exact decimal text, in the unit the chart holds it
        // in.
        json += std::string(",\"") + field.key + "\":" + field.value(run).toPlainString();
    }
    json += ",\"input\":{";
    bool first = true;
    // All of the chart's inputs are written, in the chart's order, unlike the text line, which
    // shows only kShownChartInputs.
    for (const charts::ChartInputField& field : chart.inputs) {
        json += (first ? "" : ",") + JsonString(field.name) + ':' + ChartInputText(field, run.input);
        first = false;
    }
    json += '}';
}

}  // namespace

std::string RunsJson(const SeveranceInput& input, const SeveranceResult& result) {
    // Two runs in fixed order: the wage alone, then the wage with the severance.
    const SeveranceRun* runs[] = {&result.wageRun, &result.severanceRun};
    // The second run's name says which rule it used: "full" under full taxation, else "fifth".
    const char* names[] = {"wage", input.fullTaxation ? "full" : "fifth"};
    std::string json = "[";
    for (int i = 0; i < 2; ++i) {
        const SeveranceRun& run = *runs[i];
        if (i > 0) json += ',';
        json += std::string("{\"run\":\"") + names[i] + '"';
        if (result.chart != nullptr) {
            AppendChartRun(*result.chart, run.chart, json);
        } else {
            for (const RunField& field : kRunFields) {
                if (!Shows(field, run.engine)) continue;
                // Engine values are written as JsonNumber gives them, in the engine's units: cents
                // for the fields marked inCents, euro for the rest.
                json += std::string(",\"") + field.key + "\":" + JsonNumber(field.value(run.engine));
            }
        }
        // These three close each run object, for chart runs and engine runs alike.
        json += ",\"wage_tax\":" + JsonNumber(run.wageTax);
        json += ",\"surcharge\":" + JsonNumber(run.surcharge);
        json += ",\"church_tax\":" + JsonNumber(run.churchTax) + '}';
    }
    return json + ']';
}
