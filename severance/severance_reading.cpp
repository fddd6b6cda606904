#include "severance_reading.h"

#include <cmath>
#include <limits>

#include "amount_text.h"
#include "c_number_reading.h"
#include "reading_notes.h"
#include "string_tokenizer.h"

double ReadEuroAmount(const std::string& text) {
    return ReadAmount(text, 2, false);
}

int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    if (value <= static_cast<double>(kMin)) return kMin;
    if (value >= static_cast<double>(kMax)) return kMax;
    return static_cast<int>(value);
}

int ReadServiceYears(const std::string& text) {
    return ClampToInt(ReadAmount(text, 0, false));
}

namespace {

// The birth date's parts as the tokenizer gives them: split at points, runs
// of points counting as one, blanks around the parts dropped.
std::vector<std::string> BirthDateTokens(std::string text) {
    const c_StringTokenizer parts(text, '.', true, true);
    return parts.m_tokens;
}

std::optional<BirthDateParts> PartsOf(const std::vector<std::string>& tokens) {
    if (tokens.size() < 3) return std::nullopt;
    return BirthDateParts{ReadLeadingInteger(tokens[0]), ReadLeadingInteger(tokens[1]),
                          ReadLeadingInteger(tokens[2])};
}

int SelectionOrFirst(int index) {
    return index < 0 ? 0 : index;
}

}  // namespace

std::optional<BirthDateParts> SplitBirthDate(std::string text) {
    return PartsOf(BirthDateTokens(std::move(text)));
}

SeveranceReading ReadSeveranceInput(const SeveranceEntries& entries, const IClock& clock) {
    SeveranceReading reading;
    std::vector<ReadingNote>& notes = reading.notes;
    SeveranceInput input;
    input.wage = ReadEuroAmount(entries.wage);
    NoteOnNumber(SeveranceEntry::Wage, entries.wage, 2, notes);
    input.allowances = ReadEuroAmount(entries.allowances);
    NoteOnNumber(SeveranceEntry::Allowances, entries.allowances, 2, notes);

    const std::vector<std::string> tokens = BirthDateTokens(entries.birthDate);
    const std::optional<BirthDateParts> birth = PartsOf(tokens);
    if (!birth) return reading;
    NoteOnBirthDate(entries.birthDate, tokens, notes);
    input.birthDay = birth->day;
    input.birthMonth = birth->month;
    input.birthYear = birth->year;

    input.today = clock.Today();
    input.socialIndex = SelectionOrFirst(entries.socialIndex);
    input.taxClassIndex = SelectionOrFirst(entries.taxClassIndex);
    input.churchIndex = SelectionOrFirst(entries.churchIndex);
    input.severance = ReadEuroAmount(entries.severance);
    NoteOnNumber(SeveranceEntry::Severance, entries.severance, 2, notes);
    input.serviceYears = ReadServiceYears(entries.serviceYears);
    NoteOnNumber(SeveranceEntry::ServiceYears, entries.serviceYears, 0, notes);
    input.yearIndex = SelectionOrFirst(entries.yearIndex);
    input.fullTaxation = entries.fullTaxation;
    reading.input = input;
    return reading;
}
