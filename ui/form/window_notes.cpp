#include "window_notes.h"

#include "amount_text.h"
#include "calc_notes.h"
#include "severance_calc.h"

namespace {

constexpr std::size_t kQuotedCharacters = 40;

bool IsGerman(Language language) { return language == Language::German; }

std::string Quoted(std::string_view text, std::string_view open, std::string_view close) {
    std::string quoted(open);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A UTF-8 continuation byte belongs to the character before it.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kQuotedCharacters) {
            quoted += "…";
            break;
        }
        quoted += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    return quoted += close;
}

std::string GermanQuoted(std::string_view text) { return Quoted(text, "„", "“"); }
std::string EnglishQuoted(std::string_view text) { return Quoted(text, "“", "”"); }

std::string_view DatePattern(Language language) { return IsGerman(language) ? "TT.MM.JJJJ" : "DD.MM.YYYY"; }

std::string DateExample(Language language) {
    return " " + std::string(DatePattern(language)) + (IsGerman(language) ? ", etwa " : ", such as ") +
           "20.05.1950";
}

NoteWording WindowWording(std::string_view subject, bool ownEntry, Language language) {
    NoteWording wording;
    wording.language = language;
    wording.subject = subject;
    wording.ownEntry = ownEntry;
    // Figures keep their German form in both languages: they are German tax amounts.
    wording.decimalMark = ',';
    wording.quote = IsGerman(language) ? GermanQuoted : EnglishQuoted;
    wording.datePattern = DatePattern(language);
    return wording;
}

}  // namespace

std::string_view EntryName(SeveranceEntry entry, Language language) {
    const bool german = IsGerman(language);
    switch (entry) {
    case SeveranceEntry::Wage: return german ? "Jahresbruttolohn" : "Annual gross wage";
    case SeveranceEntry::Allowances: return german ? "Freibeträge/Verluste" : "Allowances/losses";
    case SeveranceEntry::Severance: return german ? "Bruttoabfindungsbetrag" : "Gross severance";
    case SeveranceEntry::ServiceYears: return german ? "Betriebszugehörigkeit" : "Years of service";
    case SeveranceEntry::BirthDate: return german ? "Geburtsdatum" : "Date of birth";
    }
    return "";
}

std::string WindowNote(const ReadingNote& note, Language language) {
    return NoteText(note, WindowWording(EntryName(note.entry, language), true, language));
}

std::string WindowNote(const ReadingNote& note, std::string_view fieldName, Language language) {
    return NoteText(note, WindowWording(fieldName, false, language));
}

std::string CountsAsNote(std::string_view fieldName, std::string_view text, const std::string& counted,
                         Language language) {
    return std::string(fieldName) + " " + WindowQuoted(text, language) +
           (IsGerman(language) ? " zählt als " : " counts as ") + counted + ".";
}

std::string WindowQuoted(std::string_view text, Language language) {
    return IsGerman(language) ? GermanQuoted(text) : EnglishQuoted(text);
}

std::string IncompleteBirthDate(const std::string& text, Language language) {
    bool blank = true;
    for (const char c : text) blank = blank && (c == ' ' || c == '\t');
    if (IsGerman(language)) {
        if (blank) return "Bitte das Geburtsdatum eingeben:" + DateExample(language) + ".";
        return "Geburtsdatum " + GermanQuoted(text) +
               ": es braucht Tag, Monat und Jahr, durch Punkte getrennt:" + DateExample(language) + ".";
    }
    if (blank) return "Please enter the date of birth:" + DateExample(language) + ".";
    return "Date of birth " + EnglishQuoted(text) +
           ": it needs day, month and year, separated by points:" + DateExample(language) + ".";
}

std::string BeyondTheChart(int year, Language language) {
    // The bound keeps its German form in both languages, as every figure of the window does.
    const std::string bound = ShowAmount(kLargestChartEuro, 2, ',', true);
    const std::string chartYear = std::to_string(year);
    if (IsGerman(language)) {
        return "Jahresbruttolohn abzüglich Freibeträge/Verluste plus Bruttoabfindungsbetrag ergeben mehr "
               "als " +
               bound + " EUR, das Höchste, was der Programmablaufplan " + chartYear + " fasst.";
    }
    return "Annual gross wage less allowances/losses plus gross severance come to more than " + bound +
           " EUR, the most the flow chart of " + chartYear + " holds.";
}

std::string_view MoreNotesHint(Language language) {
    return IsGerman(language) ? " Weitere Hinweise an den markierten Feldern."
                              : " More notes at the marked fields.";
}
