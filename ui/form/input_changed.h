#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "dialog_entries.h"
#include "input_use.h"
#include "severance_calc.h"
#include "severance_form.h"
#include "user_language.h"

// Set while the dialog writes restored texts into its edit fields at start-up:
// each write reports a change, and none of them must compute on half-restored
// inputs.
extern bool g_bRestoringInputs;

// What the window shows besides the results after a change of the inputs.
struct FormUpdate {
    InputUse use;                  // the controls of the later years' inputs the year enables
    std::vector<FieldNote> notes;  // on the entries read other than typed, in reading order
    std::string status;            // the status line under the results; empty: nothing to say
    std::string otherMethodLabel;  // names the other method's net severance
    // "Erstattung" or "Nachzahlung", or that the year has no withholding to show;
    // empty when nothing was computed.
    std::string refundLabel;
    // The calculation as computed; empty when nothing could be computed.
    std::optional<SeveranceInput> input;
    SeveranceResult result;
};

// Recomputes after a change of any input: reads every input of `form` again,
// computes, and shows the four results, the other method's net severance, the
// employer's withholding and the refund with two decimals, the user's decimal
// separator and thousands grouping. With a birth date of fewer than three parts,
// or amounts beyond what the year's flow chart holds, nothing is computed: every
// result field is emptied and the status line says what is missing or too large.
// While inputs are restored nothing happens (an empty update). The notes and the
// status line are worded in `language`; the labels stay German (the window
// translates them as it translates its other texts).
FormUpdate OnInputChanged(ISeveranceForm& form, const IClock& clock, Language language = Language::German);
