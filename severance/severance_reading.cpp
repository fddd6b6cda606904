#include "severance_reading.h"

#include <cmath>
#include <limits>

#include "amount_text.h"
#include "c_number_reading.h"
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

std::optional<BirthDateParts> SplitBirthDate(std::string text) {
    const c_StringTokenizer parts(text, '.', true, true);
    if (parts.GetSize() < 3) return std::nullopt;
    return BirthDateParts{ReadLeadingInteger(parts.GetAt(0)), ReadLeadingInteger(parts.GetAt(1)),
                          ReadLeadingInteger(parts.GetAt(2))};
}

namespace {

int SelectionOrFirst(int index) {
    return index < 0 ? 0 : index;
}

}  // namespace

std::optional<SeveranceInput> ReadSeveranceInput(const SeveranceEntries& entries,
                                                 const IClock& clock) {
    SeveranceInput input;
    input.wage = ReadEuroAmount(entries.wage);
    input.allowances = ReadEuroAmount(entries.allowances);

    const std::optional<BirthDateParts> birth = SplitBirthDate(entries.birthDate);
    if (!birth) return std::nullopt;
    input.birthDay = birth->day;
    input.birthMonth = birth->month;
    input.birthYear = birth->year;

    input.today = clock.Today();
    input.socialIndex = SelectionOrFirst(entries.socialIndex);
    input.taxClassIndex = SelectionOrFirst(entries.taxClassIndex);
    input.churchIndex = SelectionOrFirst(entries.churchIndex);
    input.severance = ReadEuroAmount(entries.severance);
    input.serviceYears = ReadServiceYears(entries.serviceYears);
    input.yearIndex = SelectionOrFirst(entries.yearIndex);
    input.fullTaxation = entries.fullTaxation;
    return input;
}
