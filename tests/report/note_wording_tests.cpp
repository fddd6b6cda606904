// The notes on how an entry was read, worded from one table in both languages:
// the entry as typed, the figures and the date example in their places.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc_notes.h"

namespace {

std::string Angled(std::string_view text) { return "<" + std::string(text) + ">"; }

NoteWording Wording(Language language, std::string_view datePattern) {
    NoteWording wording;
    wording.language = language;
    wording.subject = "Geburtsdatum";
    wording.quote = Angled;
    wording.datePattern = datePattern;
    return wording;
}

TEST(NoteText, EachNoteInBothLanguages) {
    struct Case {
        ReadingNote note;
        std::string_view german;
        std::string_view english;
    };
    ReadingNote cut;
    cut.kind = ReadingNoteKind::CutToLength;
    cut.value = 12.5;
    ReadingNote month;
    month.entry = SeveranceEntry::BirthDate;
    month.kind = ReadingNoteKind::BirthPartNotANumber;
    month.text = "1.x.1960";
    month.part = "x";
    month.birthPart = 1;
    ReadingNote shortYear = month;
    shortYear.kind = ReadingNoteKind::ShortBirthYear;
    shortYear.text = "1.1.{2}5";
    shortYear.part = "5";
    shortYear.value = 5;
    ReadingNote late = month;
    late.kind = ReadingNoteKind::BirthAfterAgeDate;
    late.text = "1.1.2030";
    late.value = 20260701;
    const Case cases[] = {
        {cut,
         "Geburtsdatum ist länger als 127 Zeichen; nur die ersten 127 werden gelesen, und es zählt als "
         "12,50.",
         "Geburtsdatum is longer than 127 characters; only the first 127 are read, and it reads as 12,50."},
        {month,
         "Geburtsdatum <1.x.1960>: der Monat <x> ist nicht ganz eine Zahl und zählt als 0; schreiben Sie das "
         "Datum als TT.MM.JJJJ, etwa 20.05.1950.",
         "Geburtsdatum <1.x.1960>: the month <x> is not wholly a number and counts as 0; write the date as "
         "DD.MM.YYYY, such as 20.05.1950."},
        // The typed text holds a mark of the table's own; it stays as typed.
        {shortYear,
         "Geburtsdatum <1.1.{2}5>: das Jahr <5> zählt als das Jahr 0005, nicht 1905 oder 2005; schreiben Sie "
         "das Datum mit vierstelliger Jahreszahl als TT.MM.JJJJ, etwa 20.05.1950.",
         "Geburtsdatum <1.1.{2}5>: the year <5> counts as the year 0005, not 1905 or 2005; write the date "
         "with a four-digit year as DD.MM.YYYY, such as 20.05.1950."},
        {late,
         "Geburtsdatum <1.1.2030> liegt nach dem 01.07.2026, dem Tag, an dem das Alter genommen wird, und "
         "zählt daher als kein Alter: keine Altersentlastung und der niedrigste steuerfreie Teil.",
         "Geburtsdatum <1.1.2030> lies after 01.07.2026, the day the age is taken on, so it counts as no "
         "age: "
         "no age relief and the lowest tax-free part."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoteText(c.note, Wording(Language::German, "TT.MM.JJJJ")), c.german);
        EXPECT_EQ(NoteText(c.note, Wording(Language::English, "DD.MM.YYYY")), c.english);
    }
}

}  // namespace
