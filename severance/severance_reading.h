#pragma once

#include <optional>
#include <string>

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

// The values of one calculation; today's date is asked of `clock` only for a
// complete birth date. Empty when the birth date has fewer than three parts:
// then nothing can be computed. A combo box without a selection counts as its
// first item.
std::optional<SeveranceInput> ReadSeveranceInput(const SeveranceEntries& entries,
                                                 const IClock& clock);
