#include "calc_values.h"

#include <algorithm>
#include <array>

#include "calc_options.h"
#include "json_string.h"

namespace {

// The options' positions in CalcOptions() by the length of their names: a
// name is compared only with the few names of its length, and only when its
// first and last letters match.
class PositionsByLength {
public:
    PositionsByLength() {
        const std::span<const CalcOption> options = CalcOptions();
        for (std::size_t i = 0; i < options.size(); ++i) {
            m_byLength[Bucket(options[i].name)].push_back(static_cast<int>(i));
        }
    }

    int Find(std::string_view name) const {
        if (name.empty()) return -1;
        const std::span<const CalcOption> options = CalcOptions();
        for (const int position : m_byLength[Bucket(name)]) {
            const std::string_view candidate = options[static_cast<std::size_t>(position)].name;
            if (candidate.front() == name.front() && candidate.back() == name.back() && candidate == name) {
                return position;
            }
        }
        return -1;
    }

private:
    // Names of kLongest letters and more share the last bucket.
    static constexpr std::size_t kLongest = 32;
    static std::size_t Bucket(std::string_view name) { return std::min(name.size(), kLongest - 1); }

    std::array<std::vector<int>, kLongest> m_byLength;
};

const PositionsByLength kPositions;

// The option's position in CalcOptions(), or -1 for a name that is none.
int PositionOf(std::string_view name) { return kPositions.Find(name); }

bool IsInput(const CalcOption& option) {
    return option.kind == CalcOptionKind::Value || option.kind == CalcOptionKind::Switch ||
           option.kind == CalcOptionKind::JsonKey;
}

// For each option, the position of the input it gives.
const std::vector<int> kInputPositions = [] {
    std::vector<int> inputs;
    for (const CalcOption& option : CalcOptions()) inputs.push_back(PositionOf(InputOf(option)));
    return inputs;
}();

// For each input, the positions of the options that give it.
const std::vector<std::vector<int>> kOptionsOfInput = [] {
    std::vector<std::vector<int>> options(kInputPositions.size());
    for (std::size_t i = 0; i < kInputPositions.size(); ++i) {
        options[static_cast<std::size_t>(kInputPositions[i])].push_back(static_cast<int>(i));
    }
    return options;
}();

}  // namespace

CalcValues::CalcValues() : m_places(CalcOptions().size()), m_lineKeys(CalcOptions().size()) {}

CalcValues::CalcValues(const CalcGivenValues& given) : CalcValues() {
    for (const auto& [name, value] : given) {
        const int position = PositionOf(name);
        if (position < 0) {
            m_otherNames.push_back(name);
            continue;
        }
        Place& place = m_places[static_cast<std::size_t>(position)];
        place.given = true;
        place.value = value;
    }
}

const GivenValue* CalcValues::Find(std::string_view name) const {
    const int position = PositionOf(name);
    if (position < 0) return nullptr;
    const Place& place = m_places[static_cast<std::size_t>(position)];
    return place.given ? &place.value : nullptr;
}

std::optional<std::string> CalcValues::FirstNameThatIsNoInput() const {
    std::optional<std::string_view> first;
    const auto consider = [&first](std::string_view name) {
        if (!first || name < *first) first = name;
    };
    for (const std::string& name : m_otherNames) consider(name);
    const std::span<const CalcOption> options = CalcOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (m_places[i].given && !IsInput(options[i])) consider(options[i].name);
    }
    if (!first) return std::nullopt;
    return std::string(*first);
}

void CalcValues::Assign(const CalcValues& other) {
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        Place& place = m_places[i];
        const Place& given = other.m_places[i];
        place.given = given.given;
        if (!given.given) continue;
        place.value.kind = given.value.kind;
        place.value.text.assign(given.value.text);
        place.value.number = given.value.number;
        place.value.truth = given.value.truth;
    }
    m_otherNames.assign(other.m_otherNames.begin(), other.m_otherNames.end());
}

void CalcValues::Set(int position, std::string_view name, const JsonValue& value) {
    if (position < 0) {
        m_otherNames.emplace_back(name);  // only its name matters: it is refused
        return;
    }
    Place& place = m_places[static_cast<std::size_t>(position)];
    place.given = true;
    place.value.kind = value.kind;
    place.value.text.assign(value.text);
    place.value.number = value.number;
    place.value.truth = value.truth;
}

bool CalcValues::Merge(const std::vector<JsonField>& fields, std::string& error) {
    const std::span<const CalcOption> options = CalcOptions();
    std::fill(m_lineKeys.begin(), m_lineKeys.end(), std::nullopt);
    for (const JsonField& field : fields) {
        const int position = PositionOf(field.key);
        // A name that is no option is an input of its own, given once (the reader
        // refuses a key given twice).
        if (position >= 0) {
            const int input = kInputPositions[static_cast<std::size_t>(position)];
            const std::string_view inputName = options[static_cast<std::size_t>(input)].name;
            std::optional<std::string_view>& seen = m_lineKeys[static_cast<std::size_t>(input)];
            if (!seen) {
                seen = field.key;
                // The values given before for this input give way, whichever key they came in.
                for (const int option : kOptionsOfInput[static_cast<std::size_t>(input)]) {
                    m_places[static_cast<std::size_t>(option)].given = false;
                }
            } else if (*seen != field.key && (*seen == inputName || field.key == inputName)) {
                error = QuotedInput(*seen) + " and " + QuotedInput(field.key) +
                        " give the same input: give one of them";
                return false;
            }
        }
        Set(position, field.key, field.value);
        if (field.value.kind == JsonKind::Object || field.value.kind == JsonKind::Array) {
            error = QuotedInput(field.key) + " must be a string, a number or a boolean, not " +
                    std::string(DescribeKind(field.value.kind));
            return false;
        }
    }
    return true;
}
