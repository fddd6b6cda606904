#include "calc_request.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "amount_text.h"
#include "c_number_reading.h"
#include "json_string.h"
#include "string_tokenizer.h"
#include "white_space.h"

namespace {

// One list of the dialog: the texts a user may give for each position.
struct ListOption {
    const char* name;
    std::vector<std::vector<std::string>> spellings;  // per position; the first is the main one
    const char* allowed;                              // as the error message lists them
};

const ListOption kYear{
    "year", {{"2002"}, {"2003"}, {"2004"}, {"2005"}, {"2006"}}, "2002, 2003, 2004, 2005 or 2006"};
const ListOption kTaxClass{
    "tax_class", {{"I"}, {"II"}, {"III"}, {"IV"}, {"V"}, {"VI"}}, "I, II, III, IV, V or VI"};
const ListOption kChurch{
    "church", {{"none", "keine"}, {"8", "8%"}, {"9", "9%"}}, "none, 8 or 9 (also keine, 8%, 9%)"};
const ListOption kSocial{
    "social_insurance", {{"yes", "ja"}, {"no", "nein"}}, "yes or no (also ja, nein)"};
const ListOption kMethod{"method", {{"fifth"}, {"full"}}, "fifth or full"};

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Input as messages and warnings quote it: shortened, so a pasted megabyte
// does not come back whole, with control characters escaped.
std::string Quoted(const std::string& text) {
    return QuotedInput(text);
}

// Position of `text` in the list, or empty.
std::optional<int> FindInList(const ListOption& list, const std::string& text) {
    for (std::size_t i = 0; i < list.spellings.size(); ++i) {
        for (const std::string& spelling : list.spellings[i]) {
            if (EqualIgnoringCase(spelling, text)) return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

class OptionReader {
public:
    OptionReader(const CalcOptionTexts& texts, OptionSpelling spelling, CalcReading& reading)
        : m_texts(texts), m_spelling(spelling), m_reading(reading) {}

    const std::string* Find(const char* name) const {
        const auto it = m_texts.find(name);
        return it == m_texts.end() ? nullptr : &it->second;
    }

    std::string Spelled(const char* name) const { return SpellOption(name, m_spelling); }

    // The position of the option's value in its list; `fallback` when not given.
    bool ReadList(const ListOption& list, int fallback, int& index) {
        index = fallback;
        const std::string* text = Find(list.name);
        if (text == nullptr) return true;
        const std::optional<int> found = FindInList(list, *text);
        if (!found) {
            Fail(Spelled(list.name) + " must be " + list.allowed + ", not " + Quoted(*text));
            return false;
        }
        index = *found;
        return true;
    }

    // An amount or a number of years: taken as typed, as the dialog takes it;
    // a text that is not wholly a number gets a warning that says how it reads.
    void ReadNumberText(const char* name, const char* fallback, int decimals, std::string& text) {
        const std::string* given = Find(name);
        text = given != nullptr ? *given : fallback;
        WarnIfNotANumber(Spelled(name), text, decimals);
    }

    void Fail(std::string message) {
        if (m_reading.error.empty()) m_reading.error = std::move(message);
    }
    void Warn(std::string message) { m_reading.warnings.push_back(std::move(message)); }

private:
    void WarnIfNotANumber(const std::string& option, const std::string& text, int decimals);

    const CalcOptionTexts& m_texts;
    OptionSpelling m_spelling;
    CalcReading& m_reading;
};

std::string ShowRead(double value, int decimals) {
    return ShowAmount(value, decimals, '.', false);
}

// How far the text is a number as the dialog reads it (a comma counts as a
// point): the characters the number takes, and whether only white space follows.
struct NumberExtent {
    std::size_t consumed;
    bool whole;
};

NumberExtent MeasureNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    std::size_t consumed = 0;
    ReadLeadingDecimal(text, &consumed);
    const bool whole =
        consumed > 0 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(consumed), text.end(), IsWhiteSpace);
    return NumberExtent{consumed, whole};
}

void OptionReader::WarnIfNotANumber(const std::string& option, const std::string& text,
                                    int decimals) {
    const std::size_t limit = kAmountBufferSize - 1;
    const std::string value = ShowRead(ReadAmount(text, decimals, false), decimals);
    if (text.size() > limit) {
        Warn(option + " is longer than " + std::to_string(limit) + " characters; only the first " +
             std::to_string(limit) + " are read, and it reads as " + value + ".");
        return;
    }
    // An empty field reads as 0, as intended.
    if (std::all_of(text.begin(), text.end(), IsWhiteSpace)) return;

    const NumberExtent extent = MeasureNumber(text);
    if (!extent.whole) {
        std::string message = option + " " + Quoted(text);
        if (extent.consumed == 0) {
            message += " does not begin with a number, so it reads as " + value + ".";
        } else {
            std::string number = text.substr(0, extent.consumed);
            TrimWhiteSpace(number);
            message += " is not wholly a number: only " + Quoted(number) +
                       " counts, so it reads as " + value + ".";
        }
        // A point is a decimal mark, never a thousands separator: without its
        // points the text may be the number that was meant.
        std::string withoutPoints = text;
        withoutPoints.erase(std::remove(withoutPoints.begin(), withoutPoints.end(), '.'),
                            withoutPoints.end());
        if (withoutPoints != text && MeasureNumber(withoutPoints).whole) {
            TrimWhiteSpace(withoutPoints);
            message += " Write it without thousands separators: " + Quoted(withoutPoints) + ".";
        } else {
            message +=
                decimals == 0
                    ? " Write it in digits, such as \"20\"."
                    : " Write digits with at most one decimal comma or point, such as \"1234,56\".";
        }
        Warn(std::move(message));
        return;
    }
    if (std::fabs(ReadAmount(text, decimals, false)) >= kAmountMagnitudeLimit) {
        Warn(option + " " + Quoted(text) +
             " is beyond the largest amount the calculator reads, so it reads as " + value + ".");
    }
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

void ReadBirthDate(OptionReader& reader, bool requireBirth, std::string& birthDate) {
    const std::string option = reader.Spelled("birth");
    const std::string* given = reader.Find("birth");
    birthDate = given != nullptr ? *given : std::string();
    if (given == nullptr && !requireBirth) return;

    const char* example = " TT.MM.JJJJ, such as 20.05.1950";
    if (given == nullptr) {
        reader.Fail(option + " is needed: the birth date as" + std::string(example));
        return;
    }
    // Split as the dialog splits it, so that exactly the dates it computes with pass.
    std::string source = birthDate;
    const c_StringTokenizer parts(source, '.', true, true);
    if (parts.GetSize() < 3) {
        reader.Fail(option + " " + Quoted(birthDate) +
                    " needs day, month and year separated by points:" + example);
        return;
    }
    const char* partNames[] = {"day", "month", "year"};
    for (int i = 0; i < 3; ++i) {
        if (!IsWholeInteger(parts.GetAt(i))) {
            reader.Warn(option + " " + Quoted(birthDate) + ": the " + partNames[i] + " " +
                        Quoted(parts.GetAt(i)) + " is not wholly a number and counts as " +
                        std::to_string(ReadLeadingInteger(parts.GetAt(i))) + "; write the date as" +
                        example + ".");
        }
    }
    if (parts.GetSize() > 3 && !(parts.GetSize() == 4 && parts.GetAt(3).empty())) {
        reader.Warn(option + " " + Quoted(birthDate) +
                    ": only day, month and year count; the rest is ignored.");
    }
}

}  // namespace

const std::vector<std::string>& CalcOptionNames() {
    static const std::vector<std::string> names{"year",
                                                "wage",
                                                "severance",
                                                "service_years",
                                                "tax_class",
                                                "church",
                                                "social_insurance",
                                                "birth",
                                                "allowances",
                                                "method",
                                                "today"};
    return names;
}

std::string SpellOption(const std::string& name, OptionSpelling spelling) {
    if (spelling == OptionSpelling::JsonKey) return name;
    std::string option = "--" + name;
    std::replace(option.begin(), option.end(), '_', '-');
    return option;
}

std::optional<CalendarDate> ParseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    const CalendarDate date{ReadLeadingInteger(text.substr(0, 4)),
                            ReadLeadingInteger(text.substr(5, 2)),
                            ReadLeadingInteger(text.substr(8, 2))};
    if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int daysInMonth[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.day > daysInMonth[date.month - 1]) return std::nullopt;
    return date;
}

CalcReading ReadCalcOptions(const CalcOptionTexts& texts, OptionSpelling spelling,
                            bool requireBirth) {
    CalcReading reading;
    OptionReader reader(texts, spelling, reading);
    const std::vector<std::string>& names = CalcOptionNames();
    for (const auto& [name, text] : texts) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            std::string known;
            for (const std::string& n : names)
                known += (known.empty() ? "" : ", ") + SpellOption(n, spelling);
            reader.Fail("unknown option " + Quoted(SpellOption(name, spelling)) + "; known are " +
                        known);
            return reading;
        }
    }

    // The dialog's first-start values stand for options not given.
    CalcRequest request;
    SeveranceEntries& e = request.entries;
    int method = 0;
    if (!reader.ReadList(kYear, 4, e.yearIndex) ||
        !reader.ReadList(kTaxClass, 0, e.taxClassIndex) ||
        !reader.ReadList(kChurch, 0, e.churchIndex) ||
        !reader.ReadList(kSocial, 1, e.socialIndex) || !reader.ReadList(kMethod, 0, method)) {
        return reading;
    }
    e.fullTaxation = method == 1;

    if (const std::string* today = reader.Find("today")) {
        request.today = ParseIsoDate(*today);
        if (!request.today) {
            reader.Fail(reader.Spelled("today") +
                        " must be a date YYYY-MM-DD, such as 2006-05-10, not " + Quoted(*today));
            return reading;
        }
    }

    ReadBirthDate(reader, requireBirth, e.birthDate);
    if (!reading.error.empty()) return reading;

    reader.ReadNumberText("wage", "0", 2, e.wage);
    reader.ReadNumberText("severance", "0", 2, e.severance);
    reader.ReadNumberText("service_years", "", 0, e.serviceYears);
    reader.ReadNumberText("allowances", "", 2, e.allowances);
    reading.request = std::move(request);
    return reading;
}
