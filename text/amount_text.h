#pragma once

#include <string>
#include <string_view>

#include "text_field.h"

// Reading amounts that the user typed and showing amounts in fields.
//
// Reading accepts a comma or a point as decimal mark, whatever the user's
// regional settings say, and rounds to a given number of decimals, halves away
// from zero. Showing writes a fixed number of decimals with the user's decimal
// separator and, on request, points between groups of three digits (one thousand
// shows as "1.000,00"). Grouping is done only when the decimal separator is ',':
// with any other separator (a '.', say) grouping points could not be told apart
// from the decimal mark, so the amount is shown without grouping ("1000.00").

// Texts are at most this long, terminating zero included: longer texts are cut
// to their first kAmountBufferSize - 1 characters.
constexpr int kAmountBufferSize = 128;

// The amount typed in the field, read by ReadAmount.
double GetEditDouble(int decimals, const ITextField& field, bool removeDots);

// Shows the amount in the field, with the user's decimal separator (FormatAmount
// with useUserSeparator true).
void SetEditDouble(double value, int decimals, ITextField& field, bool group);

// Writes the amount with `decimals` decimals into `buffer` (kAmountBufferSize
// characters; the text is cut to fit and always ends with a zero) and returns it.
// With useUserSeparator false the decimal mark is '.', and there is no grouping
// whatever `group` says; with it true the text is ShowAmount's with the user's
// decimal separator.
char* FormatAmount(char* buffer, double value, int decimals, bool useUserSeparator, bool group);

// Puts points between groups of three digits of the integer part of a text that
// uses ',' as decimal separator: "  -1234567,50 " becomes "-1.234.567,50". The
// text is first trimmed of white space. Should grouping change the text in any
// other way than adding points (as "123," would lose its comma), the text becomes
// the trimmed text without any points instead.
void GroupThousands(std::string& text);

// The amount at the start of `text` (cut to kAmountBufferSize - 1 characters):
// with removeDots every point is dropped first (points then only group
// thousands); every comma counts as a decimal point; the number is read as
// ReadLeadingDecimal reads it and rounded to `decimals` decimals, halves away
// from zero. With removeDots false "1.000,00" reads as 1: the second point ends
// the number. Text that holds no number reads as 0.
double ReadAmount(std::string_view text, int decimals, bool removeDots);

// A number rounded as ReadAmount rounds what it reads: to `decimals` decimals,
// halves away from zero, held at ±kAmountMagnitudeLimit.
double RoundAmount(double value, int decimals);

// The amount written with `decimals` decimals, rounded halves away from zero, a
// leading '-' whenever the value's sign bit is set (so -0.001 shows "-0,00"),
// `decimalSeparator` as decimal mark (',' when it is '\0'), and, with `group`
// and the decimal separator ',', points between groups of three digits.
std::string ShowAmount(double value, int decimals, char decimalSeparator, bool group);

// The same text appended to `out`.
void AppendShownAmount(std::string& out, double value, int decimals, char decimalSeparator, bool group);
