#include "severance_reading.h"

#include <cmath>
#include <limits>

#include "amount_text.h"
#include "c_number_reading.h"
#include "string_tokenizer.h"

double ReadEuroAmount(const std::string& text) { return ReadAmount(text, 2, false); }

int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    if (value <= static_cast<double>(kMin)) return kMin;
    if (value >= static_cast<double>(kMax)) return kMax;
    return static_cast<int>(value);
}

int ReadServiceYears(const std::string& text) { return ClampToInt(ReadAmount(text, 0, false)); }

std::optional<BirthDateParts> SplitBirthDate(std::string text) {
    std::vector<ReadingNote> ignored;
    return ReadBirthDateEntry(text, ignored);
}

SeveranceReading ReadSeveranceInput(const SeveranceEntries& entries, const IClock& clock) {
    SeveranceReading reading;
    std::vector<ReadingNote>& notes = reading.notes;
    SeveranceInput input = entries.values;
    if (entries.wage) input.wage = ReadAmountEntry(SeveranceEntry::Wage, *entries.wage, notes);
    if (entries.allowances) {
        input.allowances = ReadAmountEntry(SeveranceEntry::Allowances, *entries.allowances, notes);
    }
    if (entries.birthDate) {
        const std::optional<BirthDateParts> birth = ReadBirthDateEntry(*entries.birthDate, notes);
        if (!birth) {
            reading.refusal = ReadingRefusal::IncompleteBirthDate;
            return reading;
        }
        input.birthDay = birth->day;
        input.birthMonth = birth->month;
        input.birthYear = birth->year;
    }
    input.today = clock.Today();
    if (entries.severance) {
        input.severance = ReadAmountEntry(SeveranceEntry::Severance, *entries.severance, notes);
    }
    if (entries.serviceYears) input.serviceYears = ReadServiceYearsEntry(*entries.serviceYears, notes);
    const std::string birthText = entries.birthDate ? *entries.birthDate
                                                    : std::to_string(input.birthDay) + '.' +
                                                          std::to_string(input.birthMonth) + '.' +
                                                          std::to_string(input.birthYear);
    NoteOnImpossibleBirth(input, birthText, notes);
    if (!AmountsFitTheChart(input)) {
        reading.refusal = ReadingRefusal::BeyondTheChart;
        return reading;
    }
    reading.input = input;
    return reading;
}
