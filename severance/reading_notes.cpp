#include "reading_notes.h"

#include <algorithm>
#include <cmath>

#include "amount_text.h"
#include "c_number_reading.h"
#include "white_space.h"

namespace {

// How far the text is a number as the calculator reads it (a comma counts as a
// point): the characters the number takes, and whether only white space follows.
struct NumberExtent {
    std::size_t consumed = 0;
    bool whole = false;
    double value = 0.0;  // the number before any rounding
};

NumberExtent MeasureNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    NumberExtent extent;
    extent.value = ReadLeadingDecimal(text, &extent.consumed);
    extent.whole = extent.consumed > 0 &&
                   std::all_of(text.begin() + static_cast<std::ptrdiff_t>(extent.consumed),
                               text.end(), IsWhiteSpace);
    return extent;
}

// True when the text is an optional sign and digits, blanks around allowed.
bool IsWholeInteger(std::string text) {
    TrimWhiteSpace(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1) return false;
    const int year = date.year;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int daysInMonth[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return date.day <= daysInMonth[date.month - 1];
}

void NoteOnNumber(SeveranceEntry entry, const std::string& text, int decimals,
                  std::vector<ReadingNote>& notes) {
    ReadingNote note;
    note.entry = entry;
    note.text = text;
    const double read = ReadAmount(text, decimals, false);
    // Years of service are counted as an int: the note names the years the calculation uses.
    const bool yearsHeldAtBound = entry == SeveranceEntry::ServiceYears && ClampToInt(read) != read;
    note.value = entry == SeveranceEntry::ServiceYears ? ClampToInt(read) : read;
    auto add = [&](ReadingNoteKind kind) {
        note.kind = kind;
        notes.push_back(note);
    };

    if (text.size() > static_cast<std::size_t>(kAmountBufferSize - 1)) {
        add(ReadingNoteKind::CutToLength);
        return;
    }
    // An empty entry reads as 0, as intended.
    if (std::all_of(text.begin(), text.end(), IsWhiteSpace)) return;

    const NumberExtent extent = MeasureNumber(text);
    if (!extent.whole) {
        note.part = text.substr(0, extent.consumed);
        TrimWhiteSpace(note.part);
        // Without its points the text may be the number that was meant.
        std::string withoutPoints = text;
        withoutPoints.erase(std::remove(withoutPoints.begin(), withoutPoints.end(), '.'),
                            withoutPoints.end());
        if (withoutPoints != text && MeasureNumber(withoutPoints).whole) {
            TrimWhiteSpace(withoutPoints);
            note.withoutPoints = withoutPoints;
            add(ReadingNoteKind::ThousandsPoint);
        } else {
            add(extent.consumed == 0 ? ReadingNoteKind::NoNumber : ReadingNoteKind::PartlyANumber);
        }
    } else if (yearsHeldAtBound) {
        add(ReadingNoteKind::YearsHeldAtBound);
    } else if (std::fabs(note.value) >= kAmountMagnitudeLimit) {
        add(ReadingNoteKind::BeyondLargest);
    } else if (entry == SeveranceEntry::ServiceYears && std::trunc(extent.value) != extent.value) {
        add(ReadingNoteKind::FractionOfYear);
    }
    if (entry != SeveranceEntry::ServiceYears && note.value < 0) add(ReadingNoteKind::Negative);
}

void NoteOnBirthDate(const std::string& text, const std::vector<std::string>& parts,
                     std::vector<ReadingNote>& notes) {
    bool allNumbers = true;
    for (int i = 0; i < 3; ++i) {
        const std::string& part = parts[static_cast<std::size_t>(i)];
        if (IsWholeInteger(part)) continue;
        allNumbers = false;
        ReadingNote note;
        note.entry = SeveranceEntry::BirthDate;
        note.kind = ReadingNoteKind::BirthPartNotANumber;
        note.text = text;
        note.part = part;
        note.value = ReadLeadingInteger(part);
        note.birthPart = i;
        notes.push_back(note);
    }
    // "01.01.60" is the year 60 to the calculation; say so rather than let a
    // birth in 1960 silently count as one nearly two thousand years earlier.
    std::string year = parts[2];
    TrimWhiteSpace(year);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!year.empty() && year.size() <= 2 && std::all_of(year.begin(), year.end(), isDigit)) {
        ReadingNote note;
        note.entry = SeveranceEntry::BirthDate;
        note.kind = ReadingNoteKind::ShortBirthYear;
        note.text = text;
        note.part = year;
        note.value = ReadLeadingInteger(year);
        note.birthPart = 2;
        notes.push_back(note);
    }
    // A point after the year ends the date and leaves an empty part: nothing is lost.
    if (parts.size() > 3 && !(parts.size() == 4 && parts[3].empty())) {
        notes.push_back(ReadingNote{SeveranceEntry::BirthDate, ReadingNoteKind::BirthExtraParts,
                                    text, 0.0, "", "", 0});
    }
    const CalendarDate date{ReadLeadingInteger(parts[2]), ReadLeadingInteger(parts[1]),
                            ReadLeadingInteger(parts[0])};
    if (allNumbers && !IsCalendarDate(date)) {
        notes.push_back(ReadingNote{SeveranceEntry::BirthDate, ReadingNoteKind::NoSuchDate, text,
                                    0.0, "", "", 0});
    }
}
