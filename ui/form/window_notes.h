#pragma once

#include <string>
#include <string_view>

#include "input_table.h"
#include "severance_reading.h"
#include "user_language.h"

// The notes on how an entry was read, as the window shows them in the user's
// language: each names the field, says how its text reads and how to write it.
// The facts and the words are lohmira-calc's (one table for both); the window
// names its fields instead of options, quotes typographically and keeps the
// German decimal comma in both languages.

// The field's name as the notes use it: "Jahresbruttolohn", "annual gross wage" ...
std::string_view EntryName(SeveranceEntry entry, Language language);

// The name the notes give the field of an input the calculation reads as a
// number of its own (the child allowances, the premium, the additional rate):
// the input table's German name, or its English.
std::string_view FieldName(const InputDescriptor& input, Language language);

// The note on `note`'s entry, named by EntryName.
std::string WindowNote(const ReadingNote& note, Language language);

// The note with another field's name, for an amount that is no entry of the
// severance itself (the child allowances, the premium, the additional rate).
// A Negative note then says the amount counts as `note.value`.
std::string WindowNote(const ReadingNote& note, std::string_view fieldName, Language language);

// The note on such an amount held within its bounds or to its step: "Zusatzbeitrag
// „120“ zählt als 100,00."
std::string CountsAsNote(std::string_view fieldName, std::string_view text, const std::string& counted,
                         Language language);

// A text as the notes quote it: in the language's quotation marks, cut after 40
// characters, control characters shown as '?'.
std::string WindowQuoted(std::string_view text, Language language);

// The status line for a birth date without day, month and year: what is missing.
std::string IncompleteBirthDate(const std::string& text, Language language);

// The status line for amounts beyond what the flow chart of `year` holds
// (see AmountsFitTheChart): nothing is computed, and it says why.
std::string BeyondTheChart(int year, Language language);

// What the status line adds after its first note when more fields are marked.
std::string_view MoreNotesHint(Language language);
