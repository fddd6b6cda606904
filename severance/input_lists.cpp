#include "input_lists.h"

#include <array>

#include "ascii_case.h"
#include "severance_input.h"

namespace {

constexpr int kYearCount = kLastSeveranceYear - kFirstSeveranceYear + 1;

// The years' digits, which the year items' texts point into.
constexpr std::array<std::array<char, 4>, kYearCount> kYearDigits = [] {
    std::array<std::array<char, 4>, kYearCount> digits{};
    for (int i = 0; i < kYearCount; ++i) {
        int year = kFirstSeveranceYear + i;
        for (int d = 3; d >= 0; --d) {
            digits[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] =
                static_cast<char>('0' + year % 10);
            year /= 10;
        }
    }
    return digits;
}();

constexpr std::array<ListItem, kYearCount> kYears = [] {
    std::array<ListItem, kYearCount> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view text(kYearDigits[i].data(), kYearDigits[i].size());
        items[i] = ListItem{text, text, "", kFirstSeveranceYear + static_cast<int>(i)};
    }
    return items;
}();

constexpr ListItem kTaxClasses[] = {
    {"I", "I", "", 1},   {"II", "II", "", 2}, {"III", "III", "", 3},
    {"IV", "IV", "", 4}, {"V", "V", "", 5},   {"VI", "VI", "", 6},
};
constexpr ListItem kChurchRates[] = {
    {"keine", "none", "keine", 0}, {"8%", "8", "8%", 8}, {"9%", "9", "9%", 9}};
constexpr ListItem kSocial[] = {{"Ja", "yes", "ja", 1}, {"Nein", "no", "nein", 0}};
constexpr ListItem kMethods[] = {{"Fünftelregelung", "fifth", "", 0}, {"Volle Besteuerung", "full", "", 1}};
constexpr ListItem kHealth[] = {
    {"gesetzlich", "statutory", "gesetzlich", static_cast<int>(HealthInsurance::Statutory)},
    {"privat", "private", "privat", static_cast<int>(HealthInsurance::Private)}};
constexpr ListItem kChildless[] = {{"Ja", "yes", "ja", 1}, {"Nein", "no", "nein", 0}};

constexpr int LastPosition(std::span<const ListItem> items) { return static_cast<int>(items.size()) - 1; }

}  // namespace

constexpr InputList kYearList{"year", "year", ListJson::Number, kYears, LastPosition(kYears)};
constexpr InputList kTaxClassList{"tax_class", "tax_class", ListJson::Spelling, kTaxClasses, 0};
constexpr InputList kChurchList{"church", "church_rate", ListJson::Number, kChurchRates, 0};
constexpr InputList kSocialList{"social_insurance", "social_insurance", ListJson::Boolean, kSocial, 1};
constexpr InputList kMethodList{"method", "method", ListJson::Spelling, kMethods, 0};
constexpr InputList kHealthList{"health", "health", ListJson::Spelling, kHealth, 0};
constexpr InputList kChildlessList{"childless", "childless", ListJson::Boolean, kChildless, -1};

namespace {

constexpr int DefaultValue(const InputList& list) {
    return list.items[static_cast<std::size_t>(list.defaultIndex)].value;
}

// The record's own defaults are the lists' defaults, so that a calculation that
// sets no choice computes as the dialog starts.
constexpr SeveranceInput kUnset{};
static_assert(DefaultValue(kYearList) == kUnset.year);
static_assert(DefaultValue(kTaxClassList) == kUnset.taxClass);
static_assert(DefaultValue(kChurchList) == kUnset.churchRate);
static_assert(DefaultValue(kSocialList) == (kUnset.insured ? 1 : 0));
static_assert(DefaultValue(kMethodList) == (kUnset.fullTaxation ? 1 : 0));
static_assert(DefaultValue(kHealthList) == static_cast<int>(kUnset.health));
static_assert(kChildlessList.defaultIndex < 0 && !kUnset.childless.has_value());

// "a, b or c".
template <typename Spelling>
std::string Listed(std::span<const ListItem> items, Spelling spelling) {
    std::string text;
    std::size_t written = 0;
    std::size_t count = 0;
    for (const ListItem& item : items) count += spelling(item).empty() ? 0 : 1;
    for (const ListItem& item : items) {
        const std::string_view word = spelling(item);
        if (word.empty()) continue;
        if (written > 0) text += written + 1 == count ? " or " : ", ";
        text += word;
        ++written;
    }
    return text;
}

}  // namespace

const ListItem& ItemAt(const InputList& list, int position) {
    const bool inside = position >= 0 && position < static_cast<int>(list.items.size());
    return list.items[inside ? static_cast<std::size_t>(position) : 0];
}

int PositionOfValue(const InputList& list, int value) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i].value == value) return static_cast<int>(i);
    }
    return -1;
}

const ListItem* ItemSpelled(const InputList& list, std::string_view text) {
    for (const ListItem& item : list.items) {
        if (EqualIgnoringCase(item.spelling, text)) return &item;
        if (!item.otherSpelling.empty() && EqualIgnoringCase(item.otherSpelling, text)) return &item;
    }
    return nullptr;
}

const ListItem* DefaultItem(const InputList& list) {
    return list.defaultIndex < 0 ? nullptr : &list.items[static_cast<std::size_t>(list.defaultIndex)];
}

std::string AllowedSpellings(const InputList& list) {
    std::string text = Listed(list.items, [](const ListItem& item) { return item.spelling; });
    std::string others;
    for (const ListItem& item : list.items) {
        if (item.otherSpelling.empty()) continue;
        others += (others.empty() ? "" : ", ") + std::string(item.otherSpelling);
    }
    if (!others.empty()) text += " (also " + others + ")";
    return text;
}

std::string JsonOfItem(const InputList& list, const ListItem& item) {
    switch (list.json) {
    case ListJson::Number: return std::to_string(item.value);
    case ListJson::Boolean: return item.value != 0 ? "true" : "false";
    case ListJson::Spelling: break;
    }
    return '"' + std::string(item.spelling) + '"';
}
