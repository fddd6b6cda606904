#include "option_notes.h"

#include "calc_notes.h"
#include "json_string.h"

namespace {

const char* OptionOf(SeveranceEntry entry) {
    switch (entry) {
    case SeveranceEntry::Wage: return "wage";
    case SeveranceEntry::Allowances: return "allowances";
    case SeveranceEntry::Severance: return "severance";
    case SeveranceEntry::ServiceYears: return "service_years";
    case SeveranceEntry::BirthDate: return "birth";
    }
    return "";
}

// Input as warnings quote it: shortened, so a pasted megabyte does not come
// back whole, with control characters escaped.
std::string Quoted(std::string_view text) { return QuotedInput(text); }

}  // namespace

std::string DescribeNote(const ReadingNote& note, OptionSpelling spelling) {
    const std::string option = SpellOption(OptionOf(note.entry), spelling);
    NoteWording wording;
    wording.language = Language::English;
    wording.subject = option;
    wording.decimalMark = '.';
    wording.quote = Quoted;
    wording.datePattern = "TT.MM.JJJJ";
    return NoteText(note, wording);
}
