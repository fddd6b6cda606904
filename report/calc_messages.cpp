/*
 * Holds every message of the calculation's output in German and English, one row per CalcMessage,
 * and looks texts up by message and language. Each row gives the German text first and the English
 * text second. Some texts carry numbered markers such as {1} and {2}, which the second Text
 * overload fills through WithValues from the values passed to it. The result-table labels already
 * end in "in EUR:", while the explanation's step labels carry no unit, because Euro in
 * calc_explain appends " EUR" to the amount. The static_assert ties the table to the enum at
 * compile time.
 */
#include "calc_messages.h"

#include "text_pair.h"

namespace {

using enum CalcMessage;

// One row a text, in the order of CalcMessage. English renders the tax terms as
// an English reader knows them and gives the German term in parentheses where
// the reader meets it first, so that it can be looked up; the flow chart's
// variable names and the figures stay as they are.
constexpr TextRow<CalcMessage> kMessages[] = {
    {AgeOn, "Lebensalter am {1}", "Age on {1}"},
    {TaxFreePart, "Steuerfreier Teil der Abfindung in EUR:", "Tax-free part of the severance in EUR:"},
    {TaxableSeverance, "Steuerpflichtige Abfindung in EUR:", "Taxable severance in EUR:"},

    {WageTaxOnSeverance,
     "Lohnsteuer auf Abfindungsbetrag in EUR:", "Wage tax (Lohnsteuer) on the severance in EUR:"},
    {PlusSurcharge,
     "zzgl. Solidaritätsbeitrag in EUR:", "plus solidarity surcharge (Solidaritätszuschlag) in EUR:"},
    {PlusChurchTax, "zzgl. Kirchensteuer in EUR:", "plus church tax (Kirchensteuer) in EUR:"},
    {NetSeverance, "Nettoabfindungsbetrag in EUR:", "Net severance in EUR:"},

    {OneFifthRuleHeading, "Fünftelregelung", "One-fifth rule"},
    {FullTaxationHeading, "Volle Besteuerung", "Full taxation"},
    {WithholdingHeading, "Lohnsteuerabzug", "Withholding"},
    {SavingByOneFifthRule,
     "Ersparnis durch die Fünftelregelung in EUR:", "Saving by the one-fifth rule (Fünftelregelung) in EUR:"},
    {ExtraCostOfOneFifthRule, "Mehrbelastung durch die Fünftelregelung in EUR:",
     "Extra cost of the one-fifth rule (Fünftelregelung) in EUR:"},
    {FullTaxationIsLower, "Hinweis: Hier ergibt die volle Besteuerung den niedrigeren Betrag.",
     "Note: here full taxation gives the lower amount."},
    {ExpectedWithReturn, "Voraussichtlich mit der Einkommensteuererklärung:",
     "Expected with the income-tax return (Einkommensteuererklärung):"},
    {RefundUnderOneFifthRule,
     "Erstattung bei Fünftelregelung in EUR:", "Refund under the one-fifth rule in EUR:"},
    {RefundUnderFullTaxation,
     "Erstattung bei voller Besteuerung in EUR:", "Refund under full taxation in EUR:"},
    {BackPaymentUnderOneFifthRule,
     "Nachzahlung bei Fünftelregelung in EUR:", "Back-payment under the one-fifth rule in EUR:"},
    {BackPaymentUnderFullTaxation,
     "Nachzahlung bei voller Besteuerung in EUR:", "Back-payment under full taxation in EUR:"},

    {WithheldWageTax, "Einbehaltene Lohnsteuer auf die Abfindung in EUR:",
     "Wage tax (Lohnsteuer) withheld on the severance in EUR:"},
    {WithheldSurcharge, "Einbehaltener Solidaritätszuschlag in EUR:",
     "Solidarity surcharge (Solidaritätszuschlag) withheld in EUR:"},
    {WithheldChurchTax, "Einbehaltene Kirchensteuer in EUR:", "Church tax (Kirchensteuer) withheld in EUR:"},
    {NetPaidOut, "Ausgezahlte Nettoabfindung in EUR:", "Net severance paid out in EUR:"},
    {AssessedTaxesOneFifthRule, "Steuern nach der Veranlagung (Fünftelregelung) in EUR:",
     "Taxes after the assessment (one-fifth rule) in EUR:"},
    {AssessedTaxesFullTaxation, "Steuern nach der Veranlagung (Volle Besteuerung) in EUR:",
     "Taxes after the assessment (full taxation) in EUR:"},
    {ExpectedRefundWithReturn, "Voraussichtliche Erstattung mit der Einkommensteuererklärung in EUR:",
     "Expected refund with the income-tax return in EUR:"},
    {ExpectedBackPaymentWithReturn, "Voraussichtliche Nachzahlung mit der Einkommensteuererklärung in EUR:",
     "Expected back-payment with the income-tax return in EUR:"},
    {WithholdingRuleOneFifth,
     "Lohnsteuerabzug bei Auszahlung nach dem Programmablaufplan {1}: Fünftelregelung, höchstens die Steuer "
     "bei voller Besteuerung",
     "Withholding (Lohnsteuerabzug) at payout by the flow chart (Programmablaufplan) {1}: one-fifth rule, at "
     "most the tax under full taxation"},
    {WithholdingRuleFull,
     "Lohnsteuerabzug bei Auszahlung nach dem Programmablaufplan {1}: sonstiger Bezug, voll besteuert",
     "Withholding (Lohnsteuerabzug) at payout by the flow chart (Programmablaufplan) {1}: non-recurring "
     "payment (sonstiger Bezug), fully taxed"},
    {NoWithholdingBefore2006,
     "Der Lohnsteuerabzug bei Auszahlung ist für {1} nicht verfügbar: Programmablaufpläne gibt es erst ab "
     "2006.",
     "The withholding (Lohnsteuerabzug) at payout is not available for {1}: flow charts exist only from 2006 "
     "on."},
    {ChartCouldNotCompute,
     "Hinweis: Der Programmablaufplan konnte diese Eingaben nicht berechnen; die Steuern gelten als 0.",
     "Note: the flow chart (Programmablaufplan) could not compute these inputs; the taxes count as 0."},

    {ExplainHeadingOneFifthRule, "Berechnung der Steuer auf die Abfindung: Fünftelregelung",
     "Computation of the tax on the severance: one-fifth rule (Fünftelregelung)"},
    {ExplainHeadingFullTaxation, "Berechnung der Steuer auf die Abfindung: Volle Besteuerung",
     "Computation of the tax on the severance: full taxation"},
    {StepTaxFreePart, "Steuerfreier Teil und steuerpflichtige Abfindung",
     "Tax-free part and taxable severance"},
    {StepWageAlone, "Lohnsteuer auf den Jahresarbeitslohn allein ({1})",
     "Wage tax (Lohnsteuer) on the annual wage alone ({1})"},
    {StepWageAndWholeSeverance,
     "Lohnsteuer auf den Jahresarbeitslohn und die ganze steuerpflichtige Abfindung",
     "Wage tax on the annual wage and the whole taxable severance"},
    {StepWageAndOneFifth,
     "Lohnsteuer auf den Jahresarbeitslohn und ein Fünftel der steuerpflichtigen Abfindung",
     "Wage tax on the annual wage and one fifth of the taxable severance"},
    {StepDifference, "Steuer auf die Abfindung: Unterschied der Berechnungen",
     "Tax on the severance: difference of the computations"},
    {StepDifferenceTimesFive,
     "Steuer auf die Abfindung: Unterschied der Berechnungen, mal 5 (Fünftelregelung)",
     "Tax on the severance: difference of the computations, times 5 (one-fifth rule)"},
    {RulesOfChart, "Programmablaufplan {1}", "flow chart {1}"},
    {RulesOfTariff, "Tarif {1}", "tariff {1}"},
    {RulesAndTaxClass, "{1}, Steuerklasse {2}", "{1}, tax class {2}"},
    {Years, "{1} Jahre", "{1} years"},
    {ServiceYears, "Betriebszugehörigkeit", "Years of service"},
    {GrossSeverance, "Bruttoabfindung", "Gross severance"},
    {LessTaxFreePart, "− steuerfreier Teil", "− tax-free part"},
    {EqualsTaxableSeverance, "= steuerpflichtige Abfindung (nicht unter 0)",
     "= taxable severance (not below 0)"},
    {OfWhichOneFifth, "davon ein Fünftel", "of which one fifth"},
    {ChartInputs, "Eingaben: {1}", "Inputs: {1}"},
    {ChartCouldNotComputeStep,
     "Der Programmablaufplan konnte diese Eingaben nicht berechnen; die Steuern gelten als 0.",
     "The flow chart could not compute these inputs; the taxes count as 0."},
    {WageTax, "Lohnsteuer", "Wage tax"},
    {SolidaritySurcharge, "Solidaritätszuschlag", "Solidarity surcharge"},
    {ChurchTax, "Kirchensteuer", "Church tax"},
    {ChurchTaxNone, "Kirchensteuer (keine)", "Church tax (none)"},
    {ChurchTaxOfBase, "Kirchensteuer ({1} % von BK)", "Church tax ({1} % of BK)"},
    {NetSeveranceStep, "Nettoabfindung", "Net severance"},

    {Wage, "Arbeitslohn", "Wage"},
    {OldAgeRelief, "Altersentlastungsbetrag", "Old-age relief amount"},
    {AnnualWageAfterAllowances, "Jahresarbeitslohn nach Freibeträgen", "Annual wage after allowances"},
    {WageOfTableStep, "Arbeitslohn der Tabellenstufe", "Wage of the table step"},
    {TableAllowances, "Tabellenfreibeträge", "Table allowances"},
    {ProvisionLumpSum, "Vorsorgepauschale", "Provision lump sum"},
    {TaxableIncome, "zu versteuerndes Einkommen", "Taxable income"},
    {AnnualWageTax, "Jahreslohnsteuer", "Annual wage tax"},
    {ChurchTaxBase, "Bemessungsgrundlage Kirchensteuer", "Church tax base"},
    {IncomePerSplittingShare, "Einkommen je Splittinganteil", "Income per splitting share"},
    {TariffTax, "Tarifliche Steuer", "Tax by the tariff"},
    {SurchargeBase, "Bemessungsgrundlage Solidaritätszuschlag", "Solidarity surcharge base"},
    {AnnualSurcharge, "Jährlicher Solidaritätszuschlag", "Annual solidarity surcharge"},

    {AnnualWageWithoutSeverance, "Jahresarbeitslohn ohne Abfindung", "Annual wage without the severance"},
    {CompensationForSeveralYears, "Entschädigung als Vergütung für mehrjährige Tätigkeit",
     "Compensation as pay for work over several years"},
    {CompensationAsOtherPayment, "Entschädigung als sonstiger Bezug",
     "Compensation as a non-recurring payment"},
    {ChurchTaxOf, "Kirchensteuer (von {1})", "Church tax (of {1})"},
};

// If a CalcMessage is added to the enum, removed from it or moved within it, the same change is
// needed here, or the build stops at this line.
static_assert(RowsInIdOrder(kMessages), "kMessages must hold one row per CalcMessage, in the enum's order");

}  // namespace

// Returns the raw text with no values, so markers such as {1} are not filled. The explanation
// calls this form for texts without markers, such as ServiceYears or WageTax, and copies the view
// into a std::string before joining it with other text. Some messages serve two places.
// ChartCouldNotCompute starts with "Note:" or "Hinweis:", while ChartCouldNotComputeStep has no
// such start. AgeOn gets a trailing colon from WorkRows but none in step 1.
std::string_view Text(CalcMessage message, Language language) { return TextOf(kMessages, message, language); }

// The explanation passes one value per marker, in marker order. RulesOfTariff with "2005" gives
// "Tarif 2005" in German. RulesAndTaxClass takes that text and the class's spelling and gives
// "Tarif 2005, Steuerklasse" followed by the spelling. StepWageAlone then places that whole text
// inside its parentheses. Years with "62" gives "62 Jahre" or "62 years".
std::string Text(CalcMessage message, Language language, std::initializer_list<std::string_view> values) {
    // The text is looked up first and the values are applied to that copy, so each call returns a
    // new std::string and the table itself is never changed.
    return WithValues(Text(message, language), values);
}
