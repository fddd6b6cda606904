#include "input_changed.h"

#include <string>
#include <utility>

#include "amount_text.h"
#include "severance_calc.h"
#include "severance_reading.h"

bool g_bRestoringInputs = false;

namespace {

// A result control of the form seen as a text field, so that results are
// shown exactly as every amount is shown.
class ResultField final : public ITextField {
public:
    ResultField(ISeveranceForm& form, int controlId) : m_form(form), m_nControlId(controlId) {}

    std::string GetText() const override { return m_form.GetEditText(m_nControlId); }
    void SetText(const std::string& text) override { m_form.SetResultText(m_nControlId, text); }

private:
    ISeveranceForm& m_form;
    int m_nControlId;
};

void ShowResult(ISeveranceForm& form, int controlId, double value) {
    ResultField field(form, controlId);
    SetEditDouble(value, 2, field, true);
}

SeveranceEntries ReadEntries(const ISeveranceForm& form) {
    SeveranceEntries entries;
    entries.wage = form.GetEditText(IDC_BRUTTOLOHN);
    entries.allowances = form.GetEditText(IDC_VERLUST);
    entries.birthDate = form.GetEditText(IDC_GEBURTSDATUM);
    entries.socialIndex = form.GetComboSelection(IDC_SOZIALPFLICHTIG);
    entries.taxClassIndex = form.GetComboSelection(IDC_STEUERKLASSE);
    entries.churchIndex = form.GetComboSelection(IDC_KIRCHENSTEUER);
    entries.severance = form.GetEditText(IDC_ABFINDUNG);
    entries.serviceYears = form.GetEditText(IDC_FIRMA_SEIT);
    entries.yearIndex = form.GetComboSelection(IDC_JAHR);
    // Only a checked "Volle Besteuerung" taxes in full; with neither button
    // checked the one-fifth rule applies.
    entries.fullTaxation = form.IsChecked(IDC_VOLLBESTEUERUNG);
    return entries;
}

}  // namespace

std::vector<ReadingNote> OnInputChanged(ISeveranceForm& form, const IClock& clock) {
    if (g_bRestoringInputs) return {};

    SeveranceReading reading = ReadSeveranceInput(ReadEntries(form), clock);
    if (!reading.input) return std::move(reading.notes);

    const SeveranceResult result = CalcSeverance(*reading.input);
    ShowResult(form, IDC_LOHNSTEUER, result.wageTax);
    ShowResult(form, IDC_SOLI, result.solidaritySurcharge);
    ShowResult(form, IDC_KIRCHENSTEUER_BETRAG, result.churchTax);
    ShowResult(form, IDC_NETTO, result.netSeverance);
    return std::move(reading.notes);
}
