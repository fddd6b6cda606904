#pragma once

#include <vector>

#include "clock.h"
#include "severance_reading.h"
#include "severance_form.h"

// Set while the dialog writes restored texts into its edit fields at start-up:
// each write reports a change, and none of them must compute on half-restored
// inputs.
extern bool g_bRestoringInputs;

// Recomputes after a change of any input: reads every input of `form` again,
// computes, and shows the four results with two decimals, the user's decimal
// separator and thousands grouping. With a birth date of fewer than three
// parts nothing is computed and the results keep what they show. Returns the
// notes on entries that were not read wholly, for the dialog to show.
std::vector<ReadingNote> OnInputChanged(ISeveranceForm& form, const IClock& clock);
