#include "input_changed.h"

#include <string>
#include <utility>

#include "amount_text.h"
#include "dialog_entries.h"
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

}  // namespace

std::vector<ReadingNote> OnInputChanged(ISeveranceForm& form, const IClock& clock) {
    if (g_bRestoringInputs) return {};

    SeveranceReading reading = ReadSeveranceInput(ReadDialogEntries(form), clock);
    if (!reading.input) return std::move(reading.notes);

    const SeveranceResult result = CalcSeverance(*reading.input);
    ShowResult(form, IDC_LOHNSTEUER, result.wageTax);
    ShowResult(form, IDC_SOLI, result.solidaritySurcharge);
    ShowResult(form, IDC_KIRCHENSTEUER_BETRAG, result.churchTax);
    ShowResult(form, IDC_NETTO, result.netSeverance);
    return std::move(reading.notes);
}
