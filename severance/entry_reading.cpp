#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "amount_text.h"
#include "c_number_reading.h"
#include "severance_reading.h"
#include "string_tokenizer.h"
#include "white_space.h"

namespace {

constexpr std::size_t kLongestText = kAmountBufferSize - 1;

// A number as the calculator reads it (a comma counts as a point), with how far
// the text is that number.
struct ReadNumber {
    double typed = 0.0;  // the number before any rounding
    std::size_t consumed = 0;
    bool whole = false;  // only white space follows the number
};

ReadNumber ReadNumberText(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    ReadNumber number;
    number.typed = ReadLeadingDecimal(text, &number.consumed);
    number.whole =
        number.consumed > 0 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(number.consumed), text.end(), IsWhiteSpace);
    return number;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when the text is an optional sign and digits, blanks around allowed.
bool IsWholeInteger(std::string text) {
    TrimWhiteSpace(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), IsDigit);
}

// "40.000": digits, a point and exactly three digits, as a thousands point would
// stand; the point is a decimal mark all the same.
bool LooksLikeThousands(std::string text) {
    TrimWhiteSpace(text);
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() - point != 4) return false;
    std::size_t first = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (first == point) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first),
                       text.begin() + static_cast<std::ptrdiff_t>(point), IsDigit) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(), IsDigit);
}

std::string WithoutPoints(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

// Reads an amount (`decimals` 2) or years of service (0) and notes what the
// text does not give wholly. Returns the value rounded to `decimals`.
double ReadNumberEntry(SeveranceEntry entry, const std::string& text, int decimals,
                       std::vector<ReadingNote>& notes) {
    const bool cut = text.size() > kLongestText;
    const ReadNumber number = ReadNumberText(cut ? text.substr(0, kLongestText) : text);
    const double value = RoundAmount(number.typed, decimals);

    ReadingNote note;
    note.entry = entry;
    note.text = text;
    // Years of service are counted as an int: the note names the years the calculation uses.
    const bool years = entry == SeveranceEntry::ServiceYears;
    const bool yearsHeldAtBound = years && ClampToInt(value) != value;
    note.value = years ? ClampToInt(value) : value;
    auto add = [&](ReadingNoteKind kind) {
        note.kind = kind;
        notes.push_back(note);
    };

    if (cut) {
        add(ReadingNoteKind::CutToLength);
        return value;
    }
    // An empty entry reads as 0, as intended.
    if (std::all_of(text.begin(), text.end(), IsWhiteSpace)) return value;

    if (!number.whole) {
        note.part = text.substr(0, number.consumed);
        TrimWhiteSpace(note.part);
        // Without its points the text may be the number that was meant.
        std::string withoutPoints = WithoutPoints(text);
        if (withoutPoints != text && ReadNumberText(withoutPoints).whole) {
            TrimWhiteSpace(withoutPoints);
            note.withoutPoints = withoutPoints;
            add(ReadingNoteKind::ThousandsPoint);
        } else {
            add(number.consumed == 0 ? ReadingNoteKind::NoNumber : ReadingNoteKind::PartlyANumber);
        }
        note.part.clear();
        note.withoutPoints.clear();
    } else if (yearsHeldAtBound) {
        add(ReadingNoteKind::YearsHeldAtBound);
    } else if (std::fabs(note.value) >= kAmountMagnitudeLimit) {
        add(ReadingNoteKind::BeyondLargest);
    } else {
        if (LooksLikeThousands(text)) {
            note.withoutPoints = WithoutPoints(text);
            TrimWhiteSpace(note.withoutPoints);
            add(ReadingNoteKind::PointBeforeThreeDigits);
            note.withoutPoints.clear();
        }
        if (years && std::trunc(number.typed) != number.typed) add(ReadingNoteKind::FractionOfYear);
    }
    if (!years && note.value < 0) add(ReadingNoteKind::Negative);
    return value;
}

// The birth date's parts as the tokenizer gives them: split at points, runs
// of points counting as one, blanks around the parts dropped.
std::vector<std::string> BirthDateTokens(std::string text) {
    const c_StringTokenizer parts(text, '.', true, true);
    return parts.m_tokens;
}

ReadingNote BirthNote(ReadingNoteKind kind, const std::string& text) {
    ReadingNote note;
    note.entry = SeveranceEntry::BirthDate;
    note.kind = kind;
    note.text = text;
    return note;
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1) return false;
    const int year = date.year;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int daysInMonth[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return date.day <= daysInMonth[date.month - 1];
}

double ReadAmountEntry(SeveranceEntry entry, const std::string& text, std::vector<ReadingNote>& notes) {
    return ReadNumberEntry(entry, text, 2, notes);
}

int ReadServiceYearsEntry(const std::string& text, std::vector<ReadingNote>& notes) {
    return ClampToInt(ReadNumberEntry(SeveranceEntry::ServiceYears, text, 0, notes));
}

std::optional<BirthDateParts> ReadBirthDateEntry(const std::string& text, std::vector<ReadingNote>& notes) {
    const std::vector<std::string> parts = BirthDateTokens(text);
    if (parts.size() < 3) return std::nullopt;
    const BirthDateParts birth{ReadLeadingInteger(parts[0]), ReadLeadingInteger(parts[1]),
                               ReadLeadingInteger(parts[2])};
    const int read[] = {birth.day, birth.month, birth.year};

    bool allNumbers = true;
    for (int i = 0; i < 3; ++i) {
        const std::string& part = parts[static_cast<std::size_t>(i)];
        if (IsWholeInteger(part)) continue;
        allNumbers = false;
        ReadingNote note = BirthNote(ReadingNoteKind::BirthPartNotANumber, text);
        note.part = part;
        note.value = read[i];
        note.birthPart = i;
        notes.push_back(std::move(note));
    }
    // "01.01.60" is the year 60 to the calculation; say so rather than let a
    // birth in 1960 silently count as one nearly two thousand years earlier.
    std::string year = parts[2];
    TrimWhiteSpace(year);
    if (!year.empty() && year.size() <= 2 && std::all_of(year.begin(), year.end(), IsDigit)) {
        ReadingNote note = BirthNote(ReadingNoteKind::ShortBirthYear, text);
        note.part = year;
        note.value = birth.year;
        note.birthPart = 2;
        notes.push_back(std::move(note));
    }
    // A point after the year ends the date and leaves an empty part: nothing is lost.
    if (parts.size() > 3 && !(parts.size() == 4 && parts[3].empty())) {
        notes.push_back(BirthNote(ReadingNoteKind::BirthExtraParts, text));
    }
    if (allNumbers && !IsCalendarDate(CalendarDate{birth.year, birth.month, birth.day})) {
        notes.push_back(BirthNote(ReadingNoteKind::NoSuchDate, text));
    }
    return birth;
}

void NoteOnImpossibleBirth(const SeveranceInput& input, const std::string& text,
                           std::vector<ReadingNote>& notes) {
    if (IsPossibleBirth(input)) return;
    if (input.birthYear < 1900) {
        notes.push_back(BirthNote(ReadingNoteKind::BirthBefore1900, text));
        return;
    }
    ReadingNote note = BirthNote(ReadingNoteKind::BirthAfterAgeDate, text);
    const CalendarDate ageDate = AgeDateOf(input);
    note.value = ageDate.year * 10000.0 + ageDate.month * 100.0 + ageDate.day;
    notes.push_back(std::move(note));
}
