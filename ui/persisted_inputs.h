#pragma once

#include <array>
#include <string>

#include "inputs_form.h"
#include "profile_file.h"

// The profile section that holds the last inputs.
inline constexpr const char* kInputsSection = "MAIN";

// How a stored input is kept and which control shows it.
enum class StoredValueKind {
    Text,          // an edit field's text, exactly as typed
    Selection,     // a list's selected index, -1 when nothing is selected
    FullTaxation,  // 1 when "Volle Besteuerung" is checked, else 0 (the one-fifth rule)
    Checked,       // a check box: 1 when checked, else 0
};

struct StoredInput {
    const char* key;
    StoredValueKind kind;
    int controlId;
    const char* defaultText;  // for texts
    int defaultNumber;        // for the method and check boxes; a selection's default is its list's
};

// The stored inputs, in the order they are saved: the nine the calculator always
// kept, then the inputs of the later years under keys of their own, so that a
// profile without them restores the nine exactly and gives the others their
// defaults. Restoring takes the texts first, then the selections, the method and
// the check boxes, each in this order. The year of calculation is not kept:
// every start computes for the newest year.
inline constexpr std::array<StoredInput, 16> kStoredInputs = {{
    {"ZVK", StoredValueKind::Text, IDC_BRUTTOLOHN, "0", 0},
    {"ABFINDUNG", StoredValueKind::Text, IDC_ABFINDUNG, "0", 0},
    {"GEBURTSDATUM", StoredValueKind::Text, IDC_GEBURTSDATUM, "", 0},
    {"IN_FIRMA_SEIT", StoredValueKind::Text, IDC_FIRMA_SEIT, "", 0},
    {"KSTEUER", StoredValueKind::Selection, IDC_KIRCHENSTEUER, nullptr, 0},
    {"VOLLBESTEUERUNG", StoredValueKind::FullTaxation, IDC_VOLLBESTEUERUNG, nullptr, 0},
    {"SOZIALPFLICHTIG", StoredValueKind::Selection, IDC_SOZIALPFLICHTIG, nullptr, 0},
    {"STEUERKLASSE", StoredValueKind::Selection, IDC_STEUERKLASSE, nullptr, 0},
    {"VERLUST", StoredValueKind::Text, IDC_VERLUST, "", 0},
    {"VOR_2006", StoredValueKind::Checked, IDC_VOR_2006, nullptr, 0},
    {"KINDER", StoredValueKind::Text, IDC_KINDER, "", 0},
    {"KINDERLOS", StoredValueKind::Selection, IDC_KINDERLOS, nullptr, 0},
    {"KRANKENVERSICHERUNG", StoredValueKind::Selection, IDC_KRANKENVERSICHERUNG, nullptr, 0},
    {"PKV_BEITRAG", StoredValueKind::Text, IDC_PKV_BEITRAG, "", 0},
    {"ZUSATZBEITRAG", StoredValueKind::Text, IDC_ZUSATZBEITRAG, "", 0},
    {"RV_OST", StoredValueKind::Checked, IDC_RV_OST, nullptr, 0},
}};

// Puts the last inputs back into the form. Every start first selects each list's
// default (the year is never stored, so it stays at the newest); a selection not
// stored takes its list's default too. The texts are written while
// g_bRestoringInputs holds off the recalculation, so that no half-restored set
// of inputs is computed; the caller computes once afterwards. Stored indexes are
// applied as they are: one outside its list leaves that list without selection.
void RestoreInputs(IInputsForm& form, const CProfileFile& profile);

// The text a stored input is saved as: the field's text, or the number of the
// selection or method.
std::string StoredInputValue(const IInputsForm& form, const StoredInput& input);

// The stored inputs' texts as the form holds them, in the order of kStoredInputs.
using StoredValues = std::array<std::string, kStoredInputs.size()>;
StoredValues StoredInputValues(const IInputsForm& form);

// Writes into the profile the inputs whose texts in `now` differ from `since`
// (what the profile held for this window when it last read or saved them). An
// input the user left alone is not written: its key keeps what the file holds,
// which another window may have saved meanwhile, or which the form cannot show
// as it stands (another encoding, a text longer than a field holds).
void WriteChangedInputs(const StoredValues& now, const StoredValues& since, CProfileFile& profile);

// The same, and saves the profile; false when the file could not be written
// (what it held before is then kept, and profile.SaveError() says why).
bool SaveChangedInputs(const StoredValues& now, const StoredValues& since, CProfileFile& profile);
