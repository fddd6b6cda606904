#include "dialog_entries.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "amount_text.h"
#include "window_notes.h"

namespace {

// "automatisch" leaves the answer to the rule; its value is never read.
const std::array<ListItem, 3> kChildlessDialogItems = {
    ListItem{"automatisch", "auto", "", -1},
    kChildlessList.items[0],
    kChildlessList.items[1],
};

int SelectedValue(const ISeveranceForm& form, int controlId) {
    return ItemAt(*DialogListOf(controlId), form.GetComboSelection(controlId)).value;
}

// The bounds of the later years' amounts, as lohmira-calc takes them; the
// additional rate at the most the flow charts hold.
constexpr double kMostChildAllowances = 99.0;
constexpr double kHighestRate = 99.99;
constexpr double kHighestPremium = 1e6;

// The names the notes give the later years' amounts.
std::string_view FieldName(int controlId, Language language) {
    const bool german = language == Language::German;
    switch (controlId) {
    case IDC_KINDER: return german ? "Kinderfreibeträge" : "Child allowances";
    case IDC_PKV_BEITRAG: return german ? "PKV-Beitrag" : "Private health premium";
    default: return german ? "Zusatzbeitrag" : "Additional contribution rate";
    }
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Reads an amount of one of the later years' fields as every amount is read,
// then holds it within [0, largest] and, with `step`, to its nearest multiple;
// a value that changes so gets a note saying what it counts as.
double ReadFieldAmount(const ISeveranceForm& form, int controlId, std::string_view name, double largest,
                       double step, Language language, std::vector<FieldNote>& notes) {
    const std::string text = form.GetEditText(controlId);
    std::vector<ReadingNote> read;
    double value = ReadAmountEntry(SeveranceEntry::Wage, text, read);
    for (const ReadingNote& note : read) notes.push_back({controlId, WindowNote(note, name, language)});
    const bool negativeNoted = std::any_of(
        read.begin(), read.end(), [](const ReadingNote& n) { return n.kind == ReadingNoteKind::Negative; });
    if (!(value > 0)) return 0.0;
    double counted = std::min(value, largest);
    if (step > 0) counted = std::round(counted / step) * step;
    if (counted != value && !negativeNoted) {
        notes.push_back(
            {controlId,
             CountsAsNote(name, text, ShowAmount(counted, step > 0 ? 1 : 2, ',', false), language)});
    }
    return counted;
}

}  // namespace

const InputList kChildlessDialogList{"childless", "childless", ListJson::Boolean, kChildlessDialogItems, 0};

const InputList* DialogListOf(int controlId) {
    for (const DialogList& dialogList : kDialogLists) {
        if (dialogList.controlId == controlId) return &dialogList.list;
    }
    return nullptr;
}

int StartPosition(const InputList& list) { return list.defaultIndex; }

int ControlOfEntry(SeveranceEntry entry) {
    switch (entry) {
    case SeveranceEntry::Wage: return IDC_BRUTTOLOHN;
    case SeveranceEntry::Allowances: return IDC_VERLUST;
    case SeveranceEntry::Severance: return IDC_ABFINDUNG;
    case SeveranceEntry::ServiceYears: return IDC_FIRMA_SEIT;
    case SeveranceEntry::BirthDate: return IDC_GEBURTSDATUM;
    }
    return IDC_BRUTTOLOHN;
}

SeveranceEntries ReadDialogEntries(const ISeveranceForm& form, std::vector<FieldNote>& notes,
                                   Language language) {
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

    values.agreedBefore2006 = form.IsChecked(IDC_VOR_2006);
    values.children = ReadFieldAmount(form, IDC_KINDER, FieldName(IDC_KINDER, language), kMostChildAllowances,
                                      0.5, language, notes);
    const int childless = SelectedValue(form, IDC_KINDERLOS);
    if (childless >= 0) values.childless = childless != 0;
    values.health = static_cast<HealthInsurance>(SelectedValue(form, IDC_KRANKENVERSICHERUNG));
    values.privatePremium = ReadFieldAmount(form, IDC_PKV_BEITRAG, FieldName(IDC_PKV_BEITRAG, language),
                                            kHighestPremium, 0, language, notes);
    if (const std::string rate = form.GetEditText(IDC_ZUSATZBEITRAG); !IsBlank(rate)) {
        values.additionalRate =
            ReadFieldAmount(form, IDC_ZUSATZBEITRAG, FieldName(IDC_ZUSATZBEITRAG, language), kHighestRate, 0,
                            language, notes);
    }
    values.eastPensionCeiling = form.IsChecked(IDC_RV_OST);
    return entries;
}
