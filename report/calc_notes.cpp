/*
 * Turns a ReadingNote, which records how the text of one entry was read, into one sentence in
 * German or English. kNotes holds the two texts of each NoteMessage, and its static_assert keeps
 * the rows in the enum's order. NoteText wraps the note and its wording in a short-lived
 * NoteWriter. The writer's Text builds the shared pieces once (the subject, the quoted input, the
 * value as read and the advice), then picks the message by the note's kind and fills in its marks.
 * DateExampleText uses the table's DateExample row, and NoteWriter::Example also goes through it.
 */
#include "calc_notes.h"

#include <cstdio>

#include "amount_text.h"
#include "text_pair.h"

namespace {

// The texts of the notes. {1} is always the entry as typed ("Jahresbruttolohn
// „40.000“", "--wage \"40.000\""), or the entry's name alone where the note does
// not quote it; what the other marks stand for is said where a note is written.
enum class NoteMessage {
    NegativeCountsAsZero,
    NegativeAllowances,
    NegativeSeverance,
    NegativeWage,
    NoNumberAtStart,
    PartlyANumber,
    // WriteWholeDigits, WriteAmountDigits, WithoutThousandsPoints and DateExample begin with a
    // space because they are joined onto another sentence, or, for DateExample, written straight
    // after "als"/"as" in a {5} mark.
    WriteWholeDigits,
    WriteAmountDigits,
    CutToLength,
    WithoutThousandsPoints,
    BeyondLargest,
    FractionOfYear,
    YearsHeldAtBound,
    // TheDay, TheMonth and TheYear are never notes on their own; they fill the {2} of
    // BirthPartNotANumber, in the order day, month, year that kParts indexes.
    TheDay,
    TheMonth,
    TheYear,
    BirthPartNotANumber,
    BirthExtraParts,
    NoSuchDate,
    ShortBirthYear,
    BirthBefore1900,
    BirthAfterAgeDate,
    PointBeforeThreeDigits,
    DateExample,
    Count  // not a text: the number of texts
};

using enum NoteMessage;

// Each row is the message, its German text, then its English text; TextOf picks the column by the
// wording's language.
constexpr TextRow<NoteMessage> kNotes[] = {
    {NegativeCountsAsZero, "{1} ist negativ und zählt daher als {2}.",
     "{1} is negative, so it counts as {2}."},
    {NegativeAllowances, "{1} ist negativ und erhöht daher den Lohn.",
     "{1} is negative, so it adds to the wage."},
    {NegativeSeverance,
     "{1} ist negativ: sie trägt keine Steuer, und die Nettoabfindung ist der Betrag wie eingegeben.",
     "{1} is negative: it bears no tax, and the net severance is the amount as typed."},
    {NegativeWage, "{1} ist negativ; der Lohn abzüglich der Freibeträge wird unter 0 als 0 besteuert.",
     "{1} is negative; the wage less the allowances is taxed as 0 when below 0."},
    {NoNumberAtStart, "{1} beginnt nicht mit einer Zahl und zählt daher als {2}.",
     "{1} does not begin with a number, so it reads as {2}."},
    {PartlyANumber, "{1} ist nicht ganz eine Zahl: nur {2} zählt, daher zählt es als {3}.",
     "{1} is not wholly a number: only {2} counts, so it reads as {3}."},
    {WriteWholeDigits, " Schreiben Sie es in Ziffern, etwa „20“.", " Write it in digits, such as \"20\"."},
    {WriteAmountDigits,
     " Schreiben Sie Ziffern mit höchstens einem Dezimalkomma oder -punkt, etwa „1234,56“.",
     " Write digits with at most one decimal comma or point, such as \"1234,56\"."},
    {CutToLength, "{1} ist länger als {2} Zeichen; nur die ersten {2} werden gelesen, und es zählt als {3}.",
     "{1} is longer than {2} characters; only the first {2} are read, and it reads as {3}."},
    {WithoutThousandsPoints, " Schreiben Sie es ohne Tausenderpunkte: {1}.",
     " Write it without thousands separators: {1}."},
    {BeyondLargest, "{1} liegt über dem größten Betrag, den der Rechner liest, und zählt daher als {2}.",
     "{1} is beyond the largest amount the calculator reads, so it reads as {2}."},
    {FractionOfYear, "{1} ist keine ganze Zahl von Jahren; es zählt als {2}.",
     "{1} is not a whole number of years; it counts as {2}."},
    {YearsHeldAtBound, "{1} liegt über den Jahren, die der Rechner zählt, und zählt daher als {2}.",
     "{1} is beyond the years of service the calculator counts, so it counts as {2}."},
    {TheDay, "der Tag", "the day"},
    {TheMonth, "der Monat", "the month"},
    {TheYear, "das Jahr", "the year"},
    {BirthPartNotANumber,
     "{1}: {2} {3} ist nicht ganz eine Zahl und zählt als {4}; schreiben Sie das Datum als{5}.",
     "{1}: {2} {3} is not wholly a number and counts as {4}; write the date as{5}."},
    {BirthExtraParts, "{1}: nur Tag, Monat und Jahr zählen; der Rest wird übergangen.",
     "{1}: only day, month and year count; the rest is ignored."},
    {NoSuchDate, "{1} ist kein Tag des Kalenders; Tag und Monat zählen, wie sie dastehen.",
     "{1} is not a day of the calendar; its day and month count as they stand."},
    {ShortBirthYear,
     "{1}: das Jahr {2} zählt als das Jahr {3}, nicht 19{4} oder 20{4}; schreiben Sie das Datum mit "
     "vierstelliger Jahreszahl als{5}.",
     "{1}: the year {2} counts as the year {3}, not 19{4} or 20{4}; write the date with a four-digit year "
     "as{5}."},
    {BirthBefore1900,
     "{1} liegt vor 1900 und zählt daher als kein Alter: keine Altersentlastung und der niedrigste "
     "steuerfreie Teil.",
     "{1} lies before 1900, so it counts as no age: no age relief and the lowest tax-free part."},
    {BirthAfterAgeDate,
     "{1} liegt nach dem {2}, dem Tag, an dem das Alter genommen wird, und zählt daher als kein Alter: keine "
     "Altersentlastung und der niedrigste steuerfreie Teil.",
     "{1} lies after {2}, the day the age is taken on, so it counts as no age: no age relief and the lowest "
     "tax-free part."},
    {PointBeforeThreeDigits,
     "{1} zählt als {2}: ein Punkt ist ein Dezimalzeichen, nie ein Tausendertrenner; ist {3} gemeint, "
     "schreiben Sie es so.",
     "{1} reads as {2}: a point is a decimal mark, never a thousands separator; if {3} is meant, write it "
     "so."},
    {DateExample, " {1}, etwa 20.05.1950", " {1}, such as 20.05.1950"},
};
// Fails the build when a row is added, dropped or moved against the enum, so each message stays
// paired with its own texts.
static_assert(RowsInIdOrder(kNotes), "kNotes must hold one row per NoteMessage, in the enum's order");

// Splits a number written as year, month, day digits: the last two digits give the day, the two
// before them the month, and the rest the year, each zero-padded, so day 5 of month 3 shows as
// 05.03.
std::string DateOfDayNumber(long long yyyymmdd) {
    char date[64];
    std::snprintf(date, sizeof date, "%02lld.%02lld.%04lld", yyyymmdd % 100, yyyymmdd / 100 % 100,
                  yyyymmdd / 10000);
    return date;
}

// One note, worded as the caller asks: its texts from kNotes in the wording's
// language, with the entry, figures and quotes filled in.
class NoteWriter {
public:
    // Keeps references only, so the note and the wording must outlive the writer; NoteText builds
    // it as a temporary for one call.
    NoteWriter(const ReadingNote& note, const NoteWording& wording) : m_note(note), m_wording(wording) {}

    std::string Text() const;

private:
    // Marks without a value stay as written, so messages with no marks need no values.
    std::string Say(NoteMessage message, std::initializer_list<std::string_view> values = {}) const {
        return WithValues(TextOf(kNotes, message, m_wording.language), values);
    }
    // Calls the caller's quote function; NoteWording leaves it null by default, so every caller
    // must set it before asking for a note.
    std::string Quote(std::string_view text) const { return m_wording.quote(text); }
    std::string Value(int decimals) const {
        return ShowAmount(m_note.value, decimals, m_wording.decimalMark, false);
    }
    std::string Example() const { return DateExampleText(m_wording.datePattern, m_wording.language); }
    std::string Negative(const std::string& typed) const;

    const ReadingNote& m_note;
    const NoteWording& m_wording;
};

// With an amount that is not the severance's own entry, the note only says it counts as zero,
// shown with two decimals and the wording's mark (e.g. "0,00"). Otherwise the allowances and the
// severance each have their own consequence, and every other entry gets the wage's wording.
std::string NoteWriter::Negative(const std::string& typed) const {
    if (!m_wording.ownEntry) {
        return Say(NegativeCountsAsZero, {typed, ShowAmount(0.0, 2, m_wording.decimalMark, false)});
    }
    switch (m_note.entry) {
    case SeveranceEntry::Allowances: return Say(NegativeAllowances, {typed});
    case SeveranceEntry::Severance: return Say(NegativeSeverance, {typed});
    default: return Say(NegativeWage, {typed});
    }
}

// All shared pieces are built before the switch even when the chosen kind does not use them.
// Decimals are 0 only for the service years as the severance's own entry, and the same test
// chooses whole-number advice. Example: subject "--wage" and text 40.000 give typed "--wage"
// followed by the quoted "40.000".
std::string NoteWriter::Text() const {
    const ReadingNote& note = m_note;
    const std::string subject(m_wording.subject);
    const int decimals = note.entry == SeveranceEntry::ServiceYears && m_wording.ownEntry ? 0 : 2;
    const std::string value = Value(decimals);
    const std::string typed = subject + " " + Quote(note.text);
    // An empty part means no digits were read at the start, so the note says it does not begin
    // with a number; otherwise it quotes the part that counted.
    const std::string howItReads = note.part.empty() ? Say(NoNumberAtStart, {typed, value})
                                                     : Say(PartlyANumber, {typed, Quote(note.part), value});
    const std::string advice = Say(decimals == 0 ? WriteWholeDigits : WriteAmountDigits);

    switch (note.kind) {
    case ReadingNoteKind::CutToLength:
        // Names the subject alone, not the overlong text. The length shown is one less than
        // kAmountBufferSize and fills {2} twice.
        return Say(CutToLength, {subject, std::to_string(kAmountBufferSize - 1), value});
    case ReadingNoteKind::NoNumber:
    // Both kinds share howItReads, whose wording depends on whether part is empty, not on the
    // kind.
    case ReadingNoteKind::PartlyANumber: return howItReads + advice;
    case ReadingNoteKind::ThousandsPoint:
        // Adds the text with its points removed as the form to write.
        return howItReads + Say(WithoutThousandsPoints, {Quote(note.withoutPoints)});
    case ReadingNoteKind::BeyondLargest: return Say(BeyondLargest, {typed, value});
    case ReadingNoteKind::Negative: return Negative(typed);
    case ReadingNoteKind::FractionOfYear: return Say(FractionOfYear, {typed, value});
    case ReadingNoteKind::YearsHeldAtBound: return Say(YearsHeldAtBound, {typed, value});
    // birthPart % 3 keeps the index within kParts. The counted value is cut to a whole number for
    // {4}, and Example supplies {5} with its own leading space.
    case ReadingNoteKind::BirthPartNotANumber: {
        constexpr NoteMessage kParts[] = {TheDay, TheMonth, TheYear};
        const std::string counted = std::to_string(static_cast<long long>(note.value));
        return Say(BirthPartNotANumber,
                   {typed, Say(kParts[note.birthPart % 3]), Quote(note.part), counted, Example()});
    }
    case ReadingNoteKind::BirthExtraParts: return Say(BirthExtraParts, {typed});
    case ReadingNoteKind::NoSuchDate: return Say(NoSuchDate, {typed});
    // value holds the year as counted. Year 7 gives "07" for the two-digit form and "0007" for the
    // four-digit one, so the note reads "counts as the year 0007, not 1907 or 2007".
    case ReadingNoteKind::ShortBirthYear: {
        const int year = static_cast<int>(note.value);
        const std::string twoDigits = (year < 10 ? "0" : "") + std::to_string(year);
        char fourDigits[16];
        std::snprintf(fourDigits, sizeof fourDigits, "%04d", year);
        return Say(ShortBirthYear, {typed, Quote(note.part), fourDigits, twoDigits, Example()});
    }
    case ReadingNoteKind::BirthBefore1900: return Say(BirthBefore1900, {typed});
    case ReadingNoteKind::BirthAfterAgeDate:
        // value holds the day the age is taken on, written as one year-month-day number for
        // DateOfDayNumber.
        return Say(BirthAfterAgeDate, {typed, DateOfDayNumber(static_cast<long long>(note.value))});
    case ReadingNoteKind::PointBeforeThreeDigits:
        // {2} is the value as read with the point as a decimal mark; {3} is the text with the
        // points removed, the figure possibly meant.
        return Say(PointBeforeThreeDigits, {typed, value, Quote(note.withoutPoints)});
    }
    // Reached only for a kind the switch does not list; the note is then the typed entry alone.
    return typed;
}

}  // namespace

std::string NoteText(const ReadingNote& note, const NoteWording& wording) {
    return NoteWriter(note, wording).Text();
}

std::string DateExampleText(std::string_view datePattern, Language language) {
    return WithValues(TextOf(kNotes, DateExample, language), {datePattern});
}
