#include "german_notes.h"

#include <cstdio>

#include "amount_text.h"

namespace {

constexpr std::size_t kQuotedCharacters = 40;
constexpr const char* kDateExample = " TT.MM.JJJJ, etwa 20.05.1950";

// The value as the note names it: German decimal comma, no grouping points
// (the notes are often about points).
std::string Value(double value, int decimals) { return ShowAmount(value, decimals, ',', false); }

std::string DateOfDayNumber(long long yyyymmdd) {
    char date[64];
    std::snprintf(date, sizeof date, "%02lld.%02lld.%04lld", yyyymmdd % 100, yyyymmdd / 100 % 100,
                  yyyymmdd / 10000);
    return date;
}

std::string NegativeNote(const ReadingNote& note, const std::string& typed, bool ownEntry) {
    if (!ownEntry) return typed + " ist negativ und zählt daher als " + Value(0.0, 2) + ".";
    switch (note.entry) {
    case SeveranceEntry::Allowances: return typed + " ist negativ und erhöht daher den Lohn.";
    case SeveranceEntry::Severance:
        return typed +
               " ist negativ: sie trägt keine Steuer, und die Nettoabfindung ist der Betrag wie "
               "eingegeben.";
    default: return typed + " ist negativ; der Lohn abzüglich der Freibeträge wird unter 0 als 0 besteuert.";
    }
}

std::string Describe(const ReadingNote& note, std::string_view fieldName, bool ownEntry) {
    const std::string field(fieldName);
    const int decimals = note.entry == SeveranceEntry::ServiceYears && ownEntry ? 0 : 2;
    const std::string value = Value(note.value, decimals);
    const std::string typed = field + " " + GermanQuoted(note.text);
    const std::string howItReads =
        note.part.empty() ? typed + " beginnt nicht mit einer Zahl und zählt daher als " + value + "."
                          : typed + " ist nicht ganz eine Zahl: nur " + GermanQuoted(note.part) +
                                " zählt, daher zählt es als " + value + ".";
    const std::string advice =
        decimals == 0
            ? " Schreiben Sie es in Ziffern, etwa „20“."
            : " Schreiben Sie Ziffern mit höchstens einem Dezimalkomma oder -punkt, etwa „1234,56“.";
    const std::string limit = std::to_string(kAmountBufferSize - 1);

    switch (note.kind) {
    case ReadingNoteKind::CutToLength:
        return field + " ist länger als " + limit + " Zeichen; nur die ersten " + limit +
               " werden gelesen, und es zählt als " + value + ".";
    case ReadingNoteKind::NoNumber:
    case ReadingNoteKind::PartlyANumber: return howItReads + advice;
    case ReadingNoteKind::ThousandsPoint:
        return howItReads + " Schreiben Sie es ohne Tausenderpunkte: " + GermanQuoted(note.withoutPoints) +
               ".";
    case ReadingNoteKind::BeyondLargest:
        return typed + " liegt über dem größten Betrag, den der Rechner liest, und zählt daher als " + value +
               ".";
    case ReadingNoteKind::Negative: return NegativeNote(note, typed, ownEntry);
    case ReadingNoteKind::FractionOfYear:
        return typed + " ist keine ganze Zahl von Jahren; es zählt als " + value + ".";
    case ReadingNoteKind::YearsHeldAtBound:
        return typed + " liegt über den Jahren, die der Rechner zählt, und zählt daher als " + value + ".";
    case ReadingNoteKind::BirthPartNotANumber: {
        const char* partNames[] = {"der Tag", "der Monat", "das Jahr"};
        return typed + ": " + partNames[note.birthPart % 3] + " " + GermanQuoted(note.part) +
               " ist nicht ganz eine Zahl und zählt als " +
               std::to_string(static_cast<long long>(note.value)) + "; schreiben Sie das Datum als" +
               kDateExample + ".";
    }
    case ReadingNoteKind::BirthExtraParts:
        return typed + ": nur Tag, Monat und Jahr zählen; der Rest wird übergangen.";
    case ReadingNoteKind::NoSuchDate:
        return typed + " ist kein Tag des Kalenders; Tag und Monat zählen, wie sie dastehen.";
    case ReadingNoteKind::ShortBirthYear: {
        const int year = static_cast<int>(note.value);
        const std::string twoDigits = (year < 10 ? "0" : "") + std::to_string(year);
        char fourDigits[16];
        std::snprintf(fourDigits, sizeof fourDigits, "%04d", year);
        return typed + ": das Jahr " + GermanQuoted(note.part) + " zählt als das Jahr " + fourDigits +
               ", nicht 19" + twoDigits + " oder 20" + twoDigits +
               "; schreiben Sie das Datum mit vierstelliger Jahreszahl als" + kDateExample + ".";
    }
    case ReadingNoteKind::BirthBefore1900:
        return typed +
               " liegt vor 1900 und zählt daher als kein Alter: keine Altersentlastung und der "
               "niedrigste steuerfreie Teil.";
    case ReadingNoteKind::BirthAfterAgeDate:
        return typed + " liegt nach dem " + DateOfDayNumber(static_cast<long long>(note.value)) +
               ", dem Tag, an dem das Alter genommen wird, und zählt daher als kein Alter: keine "
               "Altersentlastung und der niedrigste steuerfreie Teil.";
    case ReadingNoteKind::PointBeforeThreeDigits:
        return typed + " zählt als " + value +
               ": ein Punkt ist ein Dezimalzeichen, nie ein Tausendertrenner; ist " +
               GermanQuoted(note.withoutPoints) + " gemeint, schreiben Sie es so.";
    }
    return typed;
}

}  // namespace

std::string_view GermanEntryName(SeveranceEntry entry) {
    switch (entry) {
    case SeveranceEntry::Wage: return "Jahresbruttolohn";
    case SeveranceEntry::Allowances: return "Freibeträge/Verluste";
    case SeveranceEntry::Severance: return "Bruttoabfindungsbetrag";
    case SeveranceEntry::ServiceYears: return "Betriebszugehörigkeit";
    case SeveranceEntry::BirthDate: return "Geburtsdatum";
    }
    return "";
}

std::string GermanNote(const ReadingNote& note) { return Describe(note, GermanEntryName(note.entry), true); }

std::string GermanNote(const ReadingNote& note, std::string_view fieldName) {
    return Describe(note, fieldName, false);
}

std::string GermanQuoted(std::string_view text) {
    std::string quoted = "„";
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
    return quoted + "“";
}

std::string GermanIncompleteBirthDate(const std::string& text) {
    bool blank = true;
    for (const char c : text) blank = blank && (c == ' ' || c == '\t');
    if (blank) return std::string("Bitte das Geburtsdatum eingeben:") + kDateExample + ".";
    return "Geburtsdatum " + GermanQuoted(text) +
           ": es braucht Tag, Monat und Jahr, durch Punkte getrennt:" + kDateExample + ".";
}
