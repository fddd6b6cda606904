#pragma once

#include <string>
#include <string_view>

#include "severance_reading.h"

// The notes on how an entry was read, in German, as the window shows them: each
// names the field, says how its text reads and how to write it. The same facts
// as lohmira-calc's warnings, in the same words; plain C++, so that the tool
// can take its German texts from here too.

// The field's name as the notes use it: "Jahresbruttolohn", "Geburtsdatum" ...
std::string_view GermanEntryName(SeveranceEntry entry);

// The note on `note`'s entry, named by GermanEntryName.
std::string GermanNote(const ReadingNote& note);

// The note with another field's name, for an amount that is no entry of the
// severance itself (the child allowances, the premium, the additional rate).
// A Negative note then says the amount counts as `note.value`.
std::string GermanNote(const ReadingNote& note, std::string_view fieldName);

// A text as the notes quote it: in German quotation marks, cut after 40
// characters, control characters shown as '?'.
std::string GermanQuoted(std::string_view text);

// The status line for a birth date without day, month and year: what is missing.
std::string GermanIncompleteBirthDate(const std::string& text);
