#pragma once

#include <string>
#include <string_view>

#include "severance_reading.h"
#include "user_language.h"

// The notes on how an entry was read, in German and in English, from one table:
// each names the entry (a field of the window or an option of lohmira-calc), says
// how its text reads and how to write it. The window shows them in the user's
// language; lohmira-calc warns in English (option_notes.h).

// How a note is worded besides its language: what it names and how it shows
// figures and quoted input.
struct NoteWording {
    Language language = Language::German;
    std::string_view subject;  // "Jahresbruttolohn", "annual gross wage", "--wage" ...
    // False when the subject is an amount that is no entry of the severance
    // itself (the child allowances, the premium, the additional rate): a Negative
    // note then says the amount counts as `note.value`, and every value shows two
    // decimals.
    bool ownEntry = true;
    char decimalMark = ',';
    std::string (*quote)(std::string_view text) = nullptr;
    std::string_view datePattern;  // "TT.MM.JJJJ" or "DD.MM.YYYY"
};

// The note on `note`, worded as `wording` says.
std::string NoteText(const ReadingNote& note, const NoteWording& wording);

// How the notes show a date to write: " TT.MM.JJJJ, etwa 20.05.1950" in German,
// " DD.MM.YYYY, such as 20.05.1950" in English, with the caller's `datePattern`.
std::string DateExampleText(std::string_view datePattern, Language language);
