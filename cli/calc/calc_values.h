#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "given_value.h"
#include "json_line.h"

// The values given for one calculation with one place for each option of
// lohmira-calc, so that line after line is read without a map or a text of
// its own: the places keep their buffers from one line to the next.
class CalcValues {
public:
    CalcValues();
    // The given values by name; a name that is no option is kept as such.
    explicit CalcValues(const CalcGivenValues& given);

    // The value given for the option, or nullptr.
    const GivenValue* Find(std::string_view name) const;

    // Of the names given that are no input of a calculation (unknown names and
    // the tool's settings and flags), the first in alphabetical order.
    std::optional<std::string> FirstNameThatIsNoInput() const;

    // Takes `other`'s values, keeping this set's buffers.
    void Assign(const CalcValues& other);

    // Lays a --jsonl line's fields over the values: a field replaces every value
    // of the same input (church_rate replaces church, birth_day replaces birth,
    // and the other way round). False, with `error` saying why, for an input
    // given in two ways in one line, or a field that is an object or an array.
    bool Merge(const std::vector<JsonField>& fields, std::string& error);

private:
    struct Place {
        bool given = false;
        GivenValue value;
    };
    // `position`: the option's in CalcOptions(), -1 for a name that is none.
    void Set(int position, std::string_view name, const JsonValue& value);

    std::vector<Place> m_places;  // by the option's position in CalcOptions()
    std::vector<std::string> m_otherNames;
    std::vector<std::optional<std::string_view>>
        m_lineKeys;  // Merge: the key each input came in, by its position
};
