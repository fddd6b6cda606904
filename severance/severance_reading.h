#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "severance_calc.h"

// How the calculator reads its inputs: the same rules for the dialog's controls
// and for the command-line tool.

// The inputs as the user typed or chose them.
struct SeveranceEntries {
    std::string wage;          // annual gross wage, euro
    std::string allowances;    // allowances and losses, euro
    std::string severance;     // gross severance, euro
    std::string serviceYears;  // years of service
    std::string birthDate;     // TT.MM.JJJJ
    int yearIndex = 4;         // selected list positions, -1 when nothing is selected
    int taxClassIndex = 0;
    int churchIndex = 0;
    int socialIndex = 1;
    bool fullTaxation = false;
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
    CutToLength,     // longer than kAmountBufferSize - 1 characters: only those are read
    NoNumber,        // does not begin with a number: reads as 0
    PartlyANumber,   // only the leading `part` is a number
    ThousandsPoint,  // a point ended the number (a point is a decimal mark, never a
                     // thousands separator); `withoutPoints` is wholly a number
    BeyondLargest,   // beyond the largest amount the calculator reads: held at it
    Negative,        // an amount below 0: a wage less allowances below 0 is taxed as 0,
                     // a severance below 0 bears no tax, allowances below 0 add to the wage
    FractionOfYear,  // years of service with a fraction: rounded to whole years
    YearsHeldAtBound,     // years of service beyond the range of int: held at its end
    BirthPartNotANumber,  // a part of the birth date is not wholly a number
    BirthExtraParts,      // parts after the year are ignored
    NoSuchDate,           // day, month and year are numbers, but no day of the calendar
    ShortBirthYear,       // the year has one or two digits: it counts as that year of the
                          // calendar (60 as the year 60), not as 1960 or 2060
};

struct ReadingNote {
    SeveranceEntry entry = SeveranceEntry::Wage;
    ReadingNoteKind kind = ReadingNoteKind::NoNumber;
    std::string text;           // the entry as typed
    double value = 0.0;         // the value the calculation uses: the amount, the whole years
                                // of service; for a birth-date part, how the part reads
    std::string part;           // the leading part that counts; for a birth-date part, its text
    std::string withoutPoints;  // ThousandsPoint: the text without its points
    int birthPart = 0;          // BirthPartNotANumber, ShortBirthYear: 0 day, 1 month, 2 year
};

struct SeveranceReading {
    // Empty when the birth date has fewer than three parts: then nothing can be computed.
    std::optional<SeveranceInput> input;
    std::vector<ReadingNote> notes;  // in the order the entries are read
};

// The values of one calculation and the notes on what was not read wholly;
// today's date is asked of `clock` only for a complete birth date. A combo box
// without a selection counts as its first item.
SeveranceReading ReadSeveranceInput(const SeveranceEntries& entries, const IClock& clock);
