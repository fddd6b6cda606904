#include "calc_request.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ascii_case.h"
#include "c_number_reading.h"
#include "calc_options.h"
#include "json_string.h"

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

// Input as messages and warnings quote it: shortened, so a pasted megabyte
// does not come back whole, with control characters escaped.
std::string Quoted(const std::string& text) {
    return QuotedInput(text);
}

const char* const kDateExample = " TT.MM.JJJJ, such as 20.05.1950";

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

    // The position of the option's value in its list; its default's when not given.
    bool ReadList(const ListOption& list, int& index) {
        const std::string* given = Find(list.name);
        const std::string text = given != nullptr ? *given : std::string(DefaultText(list.name));
        const std::optional<int> found = FindInList(list, text);
        if (!found) {
            Fail(Spelled(list.name) + " must be " + list.allowed + ", not " + Quoted(text));
            return false;
        }
        index = *found;
        return true;
    }

    // An amount or a number of years: taken as typed, as the dialog takes it.
    void ReadNumberText(const char* name, std::string& text) {
        const std::string* given = Find(name);
        text = given != nullptr ? *given : std::string(DefaultText(name));
    }

    void Fail(std::string message) {
        if (m_reading.error.empty()) m_reading.error = std::move(message);
    }

private:
    const CalcOptionTexts& m_texts;
    OptionSpelling m_spelling;
    CalcReading& m_reading;
};

void ReadBirthDate(OptionReader& reader, bool requireBirth, std::string& birthDate) {
    const std::string* given = reader.Find("birth");
    birthDate = given != nullptr ? *given : std::string();
    if (given == nullptr && requireBirth) {
        reader.Fail(reader.Spelled("birth") + " is needed: the birth date as" + kDateExample);
    }
}

}  // namespace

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
    if (!IsCalendarDate(date)) return std::nullopt;
    return date;
}

CalcReading ReadCalcOptions(const CalcOptionTexts& texts, OptionSpelling spelling,
                            bool requireBirth) {
    CalcReading reading;
    OptionReader reader(texts, spelling, reading);
    for (const auto& [name, text] : texts) {
        const CalcOption* option = FindCalcOption(name);
        if (option == nullptr || option->kind != CalcOptionKind::Value) {
            std::string known;
            for (const CalcOption& o : CalcOptions()) {
                if (o.kind != CalcOptionKind::Value) continue;
                known += (known.empty() ? "" : ", ") + SpellOption(std::string(o.name), spelling);
            }
            reader.Fail("unknown option " + Quoted(SpellOption(name, spelling)) + "; known are " +
                        known);
            return reading;
        }
    }

    // The dialog's first-start values stand for options not given.
    CalcRequest request;
    SeveranceEntries& e = request.entries;
    int method = 0;
    if (!reader.ReadList(kYear, e.yearIndex) || !reader.ReadList(kTaxClass, e.taxClassIndex) ||
        !reader.ReadList(kChurch, e.churchIndex) || !reader.ReadList(kSocial, e.socialIndex) ||
        !reader.ReadList(kMethod, method)) {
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

    reader.ReadNumberText("wage", e.wage);
    reader.ReadNumberText("severance", e.severance);
    reader.ReadNumberText("service_years", e.serviceYears);
    reader.ReadNumberText("allowances", e.allowances);
    reading.request = std::move(request);
    return reading;
}

std::string IncompleteBirthDate(const std::string& text, OptionSpelling spelling) {
    return SpellOption("birth", spelling) + " " + Quoted(text) +
           " needs day, month and year separated by points:" + kDateExample;
}
