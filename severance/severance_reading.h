#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "severance_calc.h"

// How the calculator reads its inputs: the same rules for the dialog's controls
// and for the command-line tool.

// The entries of one calculation: the texts as the user typed them, and every
// other value as it stands. An entry without a text keeps its value in `values`
// (lohmira-calc takes a number of a JSON line as it is).
struct SeveranceEntries {
    SeveranceInput values;                    // the choices, and the values of the entries given as values
    std::optional<std::string> wage;          // annual gross wage, euro
    std::optional<std::string> allowances;    // allowances and losses, euro
    std::optional<std::string> severance;     // gross severance, euro
    std::optional<std::string> serviceYears;  // years of service
    std::optional<std::string> birthDate;     // TT.MM.JJJJ
};

// An amount in euro: a comma or a point is the decimal mark, the value is
// rounded to cents (halves away from zero), and a text that does not begin
// with a number reads as 0. A point is never a thousands separator, so
// "1.000,00" reads as 1.
double ReadEuroAmount(const std::string& text);

// Years of service: read as an amount and rounded to whole years, so 14.5
// counts as 15; values beyond the range of int are held at its ends.
int ReadServiceYears(const std::string& text);

// Converts a whole number held in a double to int, holding it at the ends of
// int's range; not-a-number gives 0.
int ClampToInt(double value);

struct BirthDateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};

// Splits a birth date at its points (runs of points count as one, blanks around
// the parts are ignored) and reads day, month and year from the leading digits
// of the first three parts; a part without leading digits is 0, further parts
// are ignored. Empty when the date has fewer than three parts.
std::optional<BirthDateParts> SplitBirthDate(std::string text);

// Whether the date is a day of the (Gregorian) calendar.
bool IsCalendarDate(const CalendarDate& date);

// An entry of the calculator, as the notes on its reading name it.
enum class SeveranceEntry { Wage, Allowances, Severance, ServiceYears, BirthDate };

// What an entry's text did not give wholly, or gives other than it may look.
// The calculation reads every text all the same; a note only says how.
enum class ReadingNoteKind {
    CutToLength,             // longer than kAmountBufferSize - 1 characters: only those are read
    NoNumber,                // does not begin with a number: reads as 0
    PartlyANumber,           // only the leading `part` is a number
    ThousandsPoint,          // a point ended the number (a point is a decimal mark, never a
                             // thousands separator); `withoutPoints` is wholly a number
    BeyondLargest,           // beyond the largest amount the calculator reads: held at it
    Negative,                // an amount below 0: a wage less allowances below 0 is taxed as 0,
                             // a severance below 0 bears no tax, allowances below 0 add to the wage
    FractionOfYear,          // years of service with a fraction: rounded to whole years
    YearsHeldAtBound,        // years of service beyond the range of int: held at its end
    BirthPartNotANumber,     // a part of the birth date is not wholly a number
    BirthExtraParts,         // parts after the year are ignored
    NoSuchDate,              // day, month and year are numbers, but no day of the calendar
    ShortBirthYear,          // the year has one or two digits: it counts as that year of the
                             // calendar (60 as the year 60), not as 1960 or 2060
    BirthBefore1900,         // born before 1900: counts as no age (no age relief, the lowest
                             // tax-free tier)
    BirthAfterAgeDate,       // born after the day the age is taken on (`value`: that day as
                             // YYYYMMDD): counts as no age
    PointBeforeThreeDigits,  // a point followed by exactly three digits is a decimal mark:
                             // "40.000" reads as 40; `withoutPoints` is the text without it
};

struct ReadingNote {
    SeveranceEntry entry = SeveranceEntry::Wage;
    ReadingNoteKind kind = ReadingNoteKind::NoNumber;
    std::string text;           // the entry as typed
    double value = 0.0;         // the value the calculation uses: the amount, the whole years
                                // of service; for a birth-date part, how the part reads
    std::string part;           // the leading part that counts; for a birth-date part, its text
    std::string withoutPoints;  // ThousandsPoint, PointBeforeThreeDigits: the text without its points
    int birthPart = 0;          // BirthPartNotANumber, ShortBirthYear: 0 day, 1 month, 2 year
};

// Why nothing can be computed from the entries.
enum class ReadingRefusal {
    None,
    IncompleteBirthDate,  // the birth date has fewer than three parts
    BeyondTheChart,       // the amounts come to more than the year's flow chart holds
                          // (see AmountsFitTheChart)
};

struct SeveranceReading {
    // Empty when `refusal` says why nothing can be computed.
    std::optional<SeveranceInput> input;
    ReadingRefusal refusal = ReadingRefusal::None;
    std::vector<ReadingNote> notes;  // in the order the entries are read
};

// The values of one calculation and the notes on what was not read wholly, or
// reads other than it may look; today's date is asked of `clock` only for a
// complete birth date. Amounts beyond what the year's flow chart holds are
// refused rather than computed on a chart that would hold them at its bound.
SeveranceReading ReadSeveranceInput(const SeveranceEntries& entries, const IClock& clock);

// Reading one entry gives its value and appends the notes on its text to `notes`.

// An amount in euro, as ReadEuroAmount reads it.
double ReadAmountEntry(SeveranceEntry entry, const std::string& text, std::vector<ReadingNote>& notes);

// Years of service, as ReadServiceYears reads them.
int ReadServiceYearsEntry(const std::string& text, std::vector<ReadingNote>& notes);

// A birth date, as SplitBirthDate reads it; empty with fewer than three parts (no notes then).
std::optional<BirthDateParts> ReadBirthDateEntry(const std::string& text, std::vector<ReadingNote>& notes);

// A note when the birth date in `input` is no living person's (see IsPossibleBirth);
// `text` is the birth date as given.
void NoteOnImpossibleBirth(const SeveranceInput& input, const std::string& text,
                           std::vector<ReadingNote>& notes);
