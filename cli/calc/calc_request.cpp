#include "calc_request.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "amount_text.h"
#include "c_number_reading.h"
#include "calc_options.h"
#include "input_lists.h"
#include "input_table.h"
#include "json_number.h"
#include "json_string.h"
#include "severance_calc.h"
#include "white_space.h"

namespace {

// Input as messages and warnings quote it: shortened, so a pasted megabyte
// does not come back whole, with control characters escaped.
std::string Quoted(const std::string& text) { return QuotedInput(text); }

const char* const kDateExample = " TT.MM.JJJJ, such as 20.05.1950";

// How a message shows a given value: a text quoted, a JSON token as written.
std::string Shown(const GivenValue& value) {
    return value.kind == JsonKind::String ? Quoted(value.text) : value.text;
}

// A text that is wholly a number (a comma counts as a point), blanks around allowed.
std::optional<double> WholeNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    std::size_t consumed = 0;
    const double value = ReadLeadingDecimal(text, &consumed);
    if (consumed == 0) return std::nullopt;
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(consumed), text.end(), IsWhiteSpace)) {
        return std::nullopt;
    }
    return value;
}

// The number as written, for an exact reading: a JSON number's token, or a
// text with a comma as its decimal mark and blanks around it.
std::string NumberText(const GivenValue& given) {
    if (given.kind != JsonKind::String) return given.text;
    std::string text = given.text;
    std::replace(text.begin(), text.end(), ',', '.');
    TrimWhiteSpace(text);
    return text;
}

// A JSON number that is exactly a whole number within the range of int, read from
// its text: 0.9999999999999999999 is none, although its nearest double is 1.
std::optional<int> WholeInt(std::string_view text) {
    const std::optional<std::int64_t> whole = ExactScaledInteger(text);
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*whole);
}

// "0, 8 or 9": the values of a list, as a JSON number chooses them.
std::string ListedValues(const InputList& list) {
    std::string text;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (i > 0) text += i + 1 == list.items.size() ? " or " : ", ";
        text += std::to_string(list.items[i].value);
    }
    return text;
}

class OptionReader {
public:
    OptionReader(const CalcValues& values, OptionSpelling spelling, CalcReading& reading)
        : m_values(values), m_spelling(spelling), m_reading(reading) {}

    const GivenValue* Find(std::string_view name) const { return m_values.Find(name); }

    std::string Spelled(std::string_view name) const { return SpellOption(std::string(name), m_spelling); }

    bool Failed() const { return !m_reading.error.empty(); }

    void Fail(std::string message) {
        if (m_reading.error.empty()) m_reading.error = std::move(message);
    }

    // The chosen item of a list, under its own name or the key the JSON output
    // writes; its default when not given; empty for a list without a default,
    // or when the value is null. False after an error.
    bool ReadList(const InputList& list, const ListItem*& item) {
        std::string_view key = list.name;
        const GivenValue* given = Find(list.name);
        if (given == nullptr && list.jsonKey != list.name) {
            given = Find(list.jsonKey);
            key = list.jsonKey;
        }
        item = DefaultItem(list);
        if (given == nullptr) return true;
        switch (given->kind) {
        case JsonKind::String: item = ItemSpelled(list, given->text); break;
        case JsonKind::Number: {
            const std::optional<int> whole =
                list.json == ListJson::Number ? WholeInt(given->text) : std::nullopt;
            const int position = whole ? PositionOfValue(list, *whole) : -1;
            item = position < 0 ? nullptr : &list.items[static_cast<std::size_t>(position)];
            if (item == nullptr && list.json == ListJson::Number) {
                Fail(Spelled(key) + " must be " + ListedValues(list) + ", not " + given->text);
                return false;
            }
            break;
        }
        case JsonKind::Boolean: {
            const int position =
                list.json == ListJson::Boolean ? PositionOfValue(list, given->truth ? 1 : 0) : -1;
            item = position < 0 ? nullptr : &list.items[static_cast<std::size_t>(position)];
            break;
        }
        case JsonKind::Null:
            if (list.defaultIndex < 0) return true;
            item = nullptr;
            break;
        default: item = nullptr; break;
        }
        if (item == nullptr) {
            Fail(Spelled(key) + " must be " + AllowedSpellings(list) + ", not " + Shown(*given));
            return false;
        }
        return true;
    }

    // An amount or years of service: a text, or a JSON number as written, is kept
    // to be read as the dialog reads it, so that both get the same notes (an amount
    // beyond the largest the calculator reads is held at it, with a warning).
    void ReadNumber(std::string_view name, std::optional<std::string>& text) {
        const GivenValue* given = Find(name);
        if (given == nullptr) return;
        if (given->kind == JsonKind::String || given->kind == JsonKind::Number) {
            text = given->text;
        } else {
            Fail(Spelled(name) + " must be a number, not " + given->text);
        }
    }

    // A number of the new inputs, from a text that is wholly a number or a JSON
    // number; null leaves it empty. Within [minimum, maximum]; with `tenths`, a
    // whole number of tenths that is a multiple of them (5: halves, 10: whole
    // numbers), as written, so that 98.99999999999999999 is no 99.
    std::optional<double> ReadBounded(std::string_view name, double minimum, double maximum, int tenths,
                                      std::string_view what) {
        const GivenValue* given = Find(name);
        if (given == nullptr || given->kind == JsonKind::Null) return std::nullopt;
        std::optional<double> value;
        if (given->kind == JsonKind::String) value = WholeNumber(given->text);
        if (given->kind == JsonKind::Number) value = given->number;
        bool fits = value && *value >= minimum && *value <= maximum;
        if (fits && tenths > 0) {
            const std::optional<std::int64_t> counted = ExactScaledInteger(NumberText(*given), 1);
            fits = counted && *counted % tenths == 0;
        }
        if (!fits) {
            Fail(Spelled(name) + " must be " + std::string(what) + ", not " + Shown(*given));
            return std::nullopt;
        }
        return value;
    }

    // An amount taken in steps (the additional rate, which the flow charts take in
    // hundredths of a percent) from its lowest to its highest: a value with more
    // decimals is rounded to the step, and a warning says so; the calculation and
    // its output both hold the rounded value.
    std::optional<double> ReadInSteps(const InputDescriptor& input) {
        const std::string_view name = input.name;
        const double perUnit = std::nearbyint(1 / input.bounds.step);
        // Any value the step rounds to at most the highest is taken.
        std::optional<double> value =
            ReadBounded(name, input.bounds.lowest, std::numeric_limits<double>::infinity(), 0, input.mustBe);
        if (!value) return std::nullopt;
        const GivenValue& given = *Find(name);
        const double steps = std::nearbyint(*value * perUnit);
        if (steps > std::nearbyint(input.bounds.highest * perUnit)) {
            Fail(Spelled(name) + " must be " + std::string(input.mustBe) + ", not " + Shown(given));
            return std::nullopt;
        }
        const int decimals = static_cast<int>(std::lround(std::log10(perUnit)));
        if (ExactScaledInteger(NumberText(given), decimals)) return value;
        value = steps / perUnit;
        m_reading.warnings.push_back(Spelled(name) + " " + Quoted(given.text) + " counts as " +
                                     ShowAmount(*value, decimals, '.', false) +
                                     ": the flow charts take the rate in hundredths of a percent");
        return value;
    }

    // A bounded number of the table: a count in its steps, an amount to cents
    // or in its steps. Empty when not given (or null).
    std::optional<double> ReadBoundedInput(const InputDescriptor& input) {
        if (input.kind == InputKind::Amount && input.bounds.step > 0) return ReadInSteps(input);
        const int tenths =
            input.kind == InputKind::Count ? static_cast<int>(std::lround(input.bounds.step * 10)) : 0;
        const std::optional<double> value =
            ReadBounded(input.name, input.bounds.lowest, input.bounds.highest, tenths, input.mustBe);
        if (!value || input.kind != InputKind::Amount) return value;
        return RoundAmount(*value, 2);
    }

    // A switch: on when given on the command line; true or false in a JSON line.
    bool ReadSwitch(std::string_view name) {
        const GivenValue* given = Find(name);
        if (given == nullptr) return false;
        if (given->kind != JsonKind::Boolean) {
            Fail(Spelled(name) + " must be true or false, not " + Shown(*given));
            return false;
        }
        return given->truth;
    }

private:
    const CalcValues& m_values;
    OptionSpelling m_spelling;
    CalcReading& m_reading;
};

// The birth date: a text as typed, or in a JSON line its day, month and year as numbers.
void ReadBirthDate(OptionReader& reader, bool requireBirth, SeveranceEntries& entries) {
    if (const GivenValue* given = reader.Find("birth")) {
        if (given->kind != JsonKind::String) {
            reader.Fail(reader.Spelled("birth") + " must be a date as" + kDateExample + ", not " +
                        given->text);
            return;
        }
        entries.birthDate = given->text;
        return;
    }
    const char* const parts[] = {"birth_day", "birth_month", "birth_year"};
    int* values[] = {&entries.values.birthDay, &entries.values.birthMonth, &entries.values.birthYear};
    int found = 0;
    for (int i = 0; i < 3; ++i) {
        const GivenValue* given = reader.Find(parts[i]);
        if (given == nullptr) continue;
        ++found;
        const std::optional<int> whole =
            given->kind == JsonKind::Number ? WholeInt(given->text) : std::nullopt;
        if (!whole) {
            reader.Fail(reader.Spelled(parts[i]) + " must be a whole number, not " + Shown(*given));
            return;
        }
        *values[i] = *whole;
    }
    if (found == 3) return;
    if (found > 0) {
        reader.Fail("birth_day, birth_month and birth_year are needed together");
    } else if (requireBirth) {
        reader.Fail(reader.Spelled("birth") + " is needed: the birth date as" + kDateExample);
    }
}

// The list of option names an unknown name is told about.
std::string KnownOptions(OptionSpelling spelling) {
    std::string known;
    for (const CalcOption& o : CalcOptions()) {
        const bool input = o.kind == CalcOptionKind::Value || o.kind == CalcOptionKind::Switch ||
                           (o.kind == CalcOptionKind::JsonKey && spelling == OptionSpelling::JsonKey);
        if (!input) continue;
        known += (known.empty() ? "" : ", ") + SpellOption(std::string(o.name), spelling);
    }
    return known;
}

}  // namespace

GivenValue GivenText(std::string text) {
    GivenValue value;
    value.kind = JsonKind::String;
    value.text = std::move(text);
    return value;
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
    const CalendarDate date{ReadLeadingInteger(text.substr(0, 4)), ReadLeadingInteger(text.substr(5, 2)),
                            ReadLeadingInteger(text.substr(8, 2))};
    if (!IsCalendarDate(date)) return std::nullopt;
    return date;
}

CalcReading ReadCalcOptions(const CalcGivenValues& values, OptionSpelling spelling, bool requireBirth) {
    return ReadCalcOptions(CalcValues(values), spelling, requireBirth);
}

CalcReading ReadCalcOptions(const CalcValues& values, OptionSpelling spelling, bool requireBirth) {
    CalcReading reading;
    OptionReader reader(values, spelling, reading);
    if (const std::optional<std::string> name = values.FirstNameThatIsNoInput()) {
        reader.Fail("unknown option " + Quoted(SpellOption(*name, spelling)) + "; known are " +
                    KnownOptions(spelling));
        return reading;
    }

    CalcRequest request;
    SeveranceEntries& e = request.entries;
    SeveranceInput& v = e.values;
    // The inputs are read kind by kind, each kind in the table's order: the first
    // error met is the one told. The choices whose default a rule decides from
    // the others (childless) come after the choices with a default item.
    for (const bool ruled : {false, true}) {
        for (const InputDescriptor& input : kInputTable) {
            if (input.kind != InputKind::List || (input.list->defaultIndex < 0) != ruled) continue;
            const ListItem* item = nullptr;
            if (!reader.ReadList(*input.list, item)) return reading;
            if (item != nullptr) input.store(v, item->value);
        }
    }

    if (const GivenValue* today = reader.Find("today")) {
        if (today->kind == JsonKind::String) request.today = ParseIsoDate(today->text);
        if (!request.today) {
            reader.Fail(reader.Spelled("today") + " must be a date YYYY-MM-DD, such as 2006-05-10, not " +
                        Shown(*today));
            return reading;
        }
    }

    ReadBirthDate(reader, requireBirth, e);
    if (reader.Failed()) return reading;

    for (const InputDescriptor& input : kInputTable) {
        if (input.text != nullptr && input.kind != InputKind::Date)
            reader.ReadNumber(input.name, e.*input.text);
    }
    for (const InputDescriptor& input : kInputTable) {
        if (input.mustBe.empty()) continue;
        if (const std::optional<double> value = reader.ReadBoundedInput(input)) input.store(v, *value);
    }
    for (const InputDescriptor& input : kInputTable) {
        if (input.kind == InputKind::Flag) input.store(v, reader.ReadSwitch(input.name) ? 1 : 0);
    }
    if (reader.Failed()) return reading;
    reading.request = std::move(request);
    return reading;
}

std::string IncompleteBirthDate(const std::string& text, OptionSpelling spelling) {
    return SpellOption("birth", spelling) + " " + Quoted(text) +
           " needs day, month and year separated by points:" + kDateExample;
}

std::string RefusedReading(const SeveranceReading& read, const CalcRequest& request,
                           OptionSpelling spelling) {
    if (read.refusal == ReadingRefusal::BeyondTheChart) {
        return SpellOption("wage", spelling) + " less " + SpellOption("allowances", spelling) + " plus " +
               SpellOption("severance", spelling) + " come to more than " +
               ShowAmount(kLargestChartEuro, 2, '.', false) + " euro, the most the flow chart of " +
               std::to_string(request.entries.values.year) + " holds";
    }
    return IncompleteBirthDate(request.entries.birthDate.value_or(""), spelling);
}
