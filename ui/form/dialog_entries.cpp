#include "dialog_entries.h"

namespace {

int SelectedValue(const ISeveranceForm& form, int controlId) {
    return ItemAt(*DialogListOf(controlId), form.GetComboSelection(controlId)).value;
}

}  // namespace

const InputList* DialogListOf(int controlId) {
    for (const DialogList& dialogList : kDialogLists) {
        if (dialogList.controlId == controlId) return &dialogList.list;
    }
    return nullptr;
}

int StartPosition(const InputList& list) {
    return list.defaultIndex;
}

SeveranceEntries ReadDialogEntries(const ISeveranceForm& form) {
    SeveranceEntries entries;
    entries.wage = form.GetEditText(IDC_BRUTTOLOHN);
    entries.allowances = form.GetEditText(IDC_VERLUST);
    entries.birthDate = form.GetEditText(IDC_GEBURTSDATUM);
    entries.severance = form.GetEditText(IDC_ABFINDUNG);
    entries.serviceYears = form.GetEditText(IDC_FIRMA_SEIT);
    SeveranceInput& values = entries.values;
    values.year = SelectedValue(form, IDC_JAHR);
    values.taxClass = SelectedValue(form, IDC_STEUERKLASSE);
    values.churchRate = SelectedValue(form, IDC_KIRCHENSTEUER);
    values.insured = SelectedValue(form, IDC_SOZIALPFLICHTIG) != 0;
    values.fullTaxation = form.IsChecked(IDC_VOLLBESTEUERUNG);
    return entries;
}
