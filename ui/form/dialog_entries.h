#pragma once

#include "input_lists.h"
#include "severance_form.h"
#include "severance_reading.h"

// The dialog's lists and what its controls give the calculation. The dialog keeps
// list positions (and the profile stores them); the calculation takes typed
// values: this is where one becomes the other.

// The list a combo box of the dialog shows, or nullptr for any other control.
const InputList* DialogListOf(int controlId);

// The dialog's lists, by their controls.
struct DialogList {
    int controlId;
    const InputList& list;
};
inline const DialogList kDialogLists[] = {
    {IDC_JAHR, kYearList},
    {IDC_STEUERKLASSE, kTaxClassList},
    {IDC_KIRCHENSTEUER, kChurchList},
    {IDC_SOZIALPFLICHTIG, kSocialList},
};

// The position the dialog selects at every start, before stored selections apply:
// the list's default.
int StartPosition(const InputList& list);

// Every input of the form: the texts of its edit fields, and the typed values of
// its selections (a list without a selection, or with a position outside it,
// counts as its first item) and of its method buttons (only a checked "Volle
// Besteuerung" taxes in full).
SeveranceEntries ReadDialogEntries(const ISeveranceForm& form);
