#include "calc_notes.h"

#include <cstdio>

#include "amount_text.h"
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
std::string Quoted(const std::string& text) { return QuotedInput(text); }

const char* const kDateExample = " TT.MM.JJJJ, such as 20.05.1950";

}  // namespace

std::string DescribeNote(const ReadingNote& note, OptionSpelling spelling) {
    const std::string option = SpellOption(OptionOf(note.entry), spelling);
    const int decimals = note.entry == SeveranceEntry::ServiceYears ? 0 : 2;
    const std::string value = ShowAmount(note.value, decimals, '.', false);
    const std::string typed = option + " " + Quoted(note.text);
    const std::string howItReads =
        note.part.empty() ? typed + " does not begin with a number, so it reads as " + value + "."
                          : typed + " is not wholly a number: only " + Quoted(note.part) +
                                " counts, so it reads as " + value + ".";
    const std::string advice =
        decimals == 0 ? " Write it in digits, such as \"20\"."
                      : " Write digits with at most one decimal comma or point, such as \"1234,56\".";
    const std::string limit = std::to_string(kAmountBufferSize - 1);

    switch (note.kind) {
    case ReadingNoteKind::CutToLength:
        return option + " is longer than " + limit + " characters; only the first " + limit +
               " are read, and it reads as " + value + ".";
    case ReadingNoteKind::NoNumber:
    case ReadingNoteKind::PartlyANumber: return howItReads + advice;
    case ReadingNoteKind::ThousandsPoint:
        return howItReads + " Write it without thousands separators: " + Quoted(note.withoutPoints) + ".";
    case ReadingNoteKind::BeyondLargest:
        return typed + " is beyond the largest amount the calculator reads, so it reads as " + value + ".";
    case ReadingNoteKind::Negative:
        if (note.entry == SeveranceEntry::Allowances) {
            return typed + " is negative, so it adds to the wage.";
        }
        if (note.entry == SeveranceEntry::Severance) {
            return typed +
                   " is negative: it bears no tax, and the net severance is the amount "
                   "as typed.";
        }
        return typed + " is negative; the wage less the allowances is taxed as 0 when below 0.";
    case ReadingNoteKind::FractionOfYear:
        return typed + " is not a whole number of years; it counts as " + value + ".";
    case ReadingNoteKind::YearsHeldAtBound:
        return typed + " is beyond the years of service the calculator counts, so it counts as " + value +
               ".";
    case ReadingNoteKind::BirthPartNotANumber: {
        const char* partNames[] = {"day", "month", "year"};
        return typed + ": the " + partNames[note.birthPart % 3] + " " + Quoted(note.part) +
               " is not wholly a number and counts as " + std::to_string(static_cast<long long>(note.value)) +
               "; write the date as" + kDateExample + ".";
    }
    case ReadingNoteKind::BirthExtraParts:
        return typed + ": only day, month and year count; the rest is ignored.";
    case ReadingNoteKind::NoSuchDate:
        return typed + " is not a day of the calendar; its day and month count as they stand.";
    case ReadingNoteKind::ShortBirthYear: {
        const int year = static_cast<int>(note.value);
        const std::string twoDigits = (year < 10 ? "0" : "") + std::to_string(year);
        char fourDigits[8];
        std::snprintf(fourDigits, sizeof fourDigits, "%04d", year);
        return typed + ": the year " + Quoted(note.part) + " counts as the year " + fourDigits + ", not 19" +
               twoDigits + " or 20" + twoDigits + "; write the date with a four-digit year as" +
               kDateExample + ".";
    }
    case ReadingNoteKind::BirthBefore1900:
        return typed +
               " lies before 1900, so it counts as no age: no age relief and the "
               "lowest tax-free part.";
    case ReadingNoteKind::BirthAfterAgeDate: {
        const long long day = static_cast<long long>(note.value);
        char date[64];
        std::snprintf(date, sizeof date, "%02lld.%02lld.%04lld", day % 100, day / 100 % 100, day / 10000);
        return typed + " lies after " + date +
               ", the day the age is taken on, so it counts as no age: no age relief and the "
               "lowest tax-free part.";
    }
    case ReadingNoteKind::PointBeforeThreeDigits:
        return typed + " reads as " + value +
               ": a point is a decimal mark, never a thousands separator; if " + Quoted(note.withoutPoints) +
               " is meant, write it so.";
    }
    return typed;
}
