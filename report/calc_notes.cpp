#include "calc_notes.h"

#include <cstdio>

#include "amount_text.h"

namespace {

std::string DateOfDayNumber(long long yyyymmdd) {
    char date[64];
    std::snprintf(date, sizeof date, "%02lld.%02lld.%04lld", yyyymmdd % 100, yyyymmdd / 100 % 100,
                  yyyymmdd / 10000);
    return date;
}

// One note in both languages: each case of the table gives the German text and
// its English translation side by side.
class NoteTable {
public:
    NoteTable(const ReadingNote& note, const NoteWording& wording)
        : m_note(note), m_wording(wording), m_german(wording.language == Language::German) {}

    std::string Text() const;

private:
    const std::string& Pick(const std::string& german, const std::string& english) const {
        return m_german ? german : english;
    }
    std::string Quote(std::string_view text) const { return m_wording.quote(text); }
    std::string Value(int decimals) const {
        return ShowAmount(m_note.value, decimals, m_wording.decimalMark, false);
    }
    std::string DateExample() const {
        return " " + std::string(m_wording.datePattern) + (m_german ? ", etwa " : ", such as ") +
               "20.05.1950";
    }
    std::string Negative(const std::string& typed) const;

    const ReadingNote& m_note;
    const NoteWording& m_wording;
    bool m_german;
};

std::string NoteTable::Negative(const std::string& typed) const {
    if (!m_wording.ownEntry) {
        const std::string zero = ShowAmount(0.0, 2, m_wording.decimalMark, false);
        return Pick(typed + " ist negativ und zählt daher als " + zero + ".",
                    typed + " is negative, so it counts as " + zero + ".");
    }
    switch (m_note.entry) {
    case SeveranceEntry::Allowances:
        return Pick(typed + " ist negativ und erhöht daher den Lohn.",
                    typed + " is negative, so it adds to the wage.");
    case SeveranceEntry::Severance:
        return Pick(typed +
                        " ist negativ: sie trägt keine Steuer, und die Nettoabfindung ist der Betrag wie "
                        "eingegeben.",
                    typed + " is negative: it bears no tax, and the net severance is the amount as typed.");
    default:
        return Pick(typed + " ist negativ; der Lohn abzüglich der Freibeträge wird unter 0 als 0 besteuert.",
                    typed + " is negative; the wage less the allowances is taxed as 0 when below 0.");
    }
}

std::string NoteTable::Text() const {
    const ReadingNote& note = m_note;
    const std::string subject(m_wording.subject);
    const int decimals = note.entry == SeveranceEntry::ServiceYears && m_wording.ownEntry ? 0 : 2;
    const std::string value = Value(decimals);
    const std::string typed = subject + " " + Quote(note.text);
    const std::string howItReads =
        note.part.empty() ? Pick(typed + " beginnt nicht mit einer Zahl und zählt daher als " + value + ".",
                                 typed + " does not begin with a number, so it reads as " + value + ".")
                          : Pick(typed + " ist nicht ganz eine Zahl: nur " + Quote(note.part) +
                                     " zählt, daher zählt es als " + value + ".",
                                 typed + " is not wholly a number: only " + Quote(note.part) +
                                     " counts, so it reads as " + value + ".");
    const std::string advice =
        decimals == 0
            ? Pick(" Schreiben Sie es in Ziffern, etwa „20“.", " Write it in digits, such as \"20\".")
            : Pick(" Schreiben Sie Ziffern mit höchstens einem Dezimalkomma oder -punkt, etwa „1234,56“.",
                   " Write digits with at most one decimal comma or point, such as \"1234,56\".");
    const std::string limit = std::to_string(kAmountBufferSize - 1);

    switch (note.kind) {
    case ReadingNoteKind::CutToLength:
        return Pick(subject + " ist länger als " + limit + " Zeichen; nur die ersten " + limit +
                        " werden gelesen, und es zählt als " + value + ".",
                    subject + " is longer than " + limit + " characters; only the first " + limit +
                        " are read, and it reads as " + value + ".");
    case ReadingNoteKind::NoNumber:
    case ReadingNoteKind::PartlyANumber: return howItReads + advice;
    case ReadingNoteKind::ThousandsPoint:
        return howItReads +
               Pick(" Schreiben Sie es ohne Tausenderpunkte: ", " Write it without thousands separators: ") +
               Quote(note.withoutPoints) + ".";
    case ReadingNoteKind::BeyondLargest:
        return Pick(
            typed + " liegt über dem größten Betrag, den der Rechner liest, und zählt daher als " + value +
                ".",
            typed + " is beyond the largest amount the calculator reads, so it reads as " + value + ".");
    case ReadingNoteKind::Negative: return Negative(typed);
    case ReadingNoteKind::FractionOfYear:
        return Pick(typed + " ist keine ganze Zahl von Jahren; es zählt als " + value + ".",
                    typed + " is not a whole number of years; it counts as " + value + ".");
    case ReadingNoteKind::YearsHeldAtBound:
        return Pick(
            typed + " liegt über den Jahren, die der Rechner zählt, und zählt daher als " + value + ".",
            typed + " is beyond the years of service the calculator counts, so it counts as " + value + ".");
    case ReadingNoteKind::BirthPartNotANumber: {
        const char* germanParts[] = {"der Tag", "der Monat", "das Jahr"};
        const char* englishParts[] = {"the day", "the month", "the year"};
        const int part = note.birthPart % 3;
        const std::string counted = std::to_string(static_cast<long long>(note.value));
        return Pick(typed + ": " + germanParts[part] + " " + Quote(note.part) +
                        " ist nicht ganz eine Zahl und zählt als " + counted +
                        "; schreiben Sie das Datum als" + DateExample() + ".",
                    typed + ": " + englishParts[part] + " " + Quote(note.part) +
                        " is not wholly a number and counts as " + counted + "; write the date as" +
                        DateExample() + ".");
    }
    case ReadingNoteKind::BirthExtraParts:
        return Pick(typed + ": nur Tag, Monat und Jahr zählen; der Rest wird übergangen.",
                    typed + ": only day, month and year count; the rest is ignored.");
    case ReadingNoteKind::NoSuchDate:
        return Pick(typed + " ist kein Tag des Kalenders; Tag und Monat zählen, wie sie dastehen.",
                    typed + " is not a day of the calendar; its day and month count as they stand.");
    case ReadingNoteKind::ShortBirthYear: {
        const int year = static_cast<int>(note.value);
        const std::string twoDigits = (year < 10 ? "0" : "") + std::to_string(year);
        char fourDigits[16];
        std::snprintf(fourDigits, sizeof fourDigits, "%04d", year);
        return Pick(typed + ": das Jahr " + Quote(note.part) + " zählt als das Jahr " + fourDigits +
                        ", nicht 19" + twoDigits + " oder 20" + twoDigits +
                        "; schreiben Sie das Datum mit vierstelliger Jahreszahl als" + DateExample() + ".",
                    typed + ": the year " + Quote(note.part) + " counts as the year " + fourDigits +
                        ", not 19" + twoDigits + " or 20" + twoDigits +
                        "; write the date with a four-digit year as" + DateExample() + ".");
    }
    case ReadingNoteKind::BirthBefore1900:
        return Pick(typed +
                        " liegt vor 1900 und zählt daher als kein Alter: keine Altersentlastung und der "
                        "niedrigste steuerfreie Teil.",
                    typed +
                        " lies before 1900, so it counts as no age: no age relief and the "
                        "lowest tax-free part.");
    case ReadingNoteKind::BirthAfterAgeDate: {
        const std::string date = DateOfDayNumber(static_cast<long long>(note.value));
        return Pick(typed + " liegt nach dem " + date +
                        ", dem Tag, an dem das Alter genommen wird, und zählt daher als kein Alter: keine "
                        "Altersentlastung und der niedrigste steuerfreie Teil.",
                    typed + " lies after " + date +
                        ", the day the age is taken on, so it counts as no age: no age relief and the "
                        "lowest tax-free part.");
    }
    case ReadingNoteKind::PointBeforeThreeDigits:
        return Pick(typed + " zählt als " + value +
                        ": ein Punkt ist ein Dezimalzeichen, nie ein Tausendertrenner; ist " +
                        Quote(note.withoutPoints) + " gemeint, schreiben Sie es so.",
                    typed + " reads as " + value +
                        ": a point is a decimal mark, never a thousands separator; if " +
                        Quote(note.withoutPoints) + " is meant, write it so.");
    }
    return typed;
}

}  // namespace

std::string NoteText(const ReadingNote& note, const NoteWording& wording) {
    return NoteTable(note, wording).Text();
}
