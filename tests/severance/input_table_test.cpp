// The table of the calculation's inputs: what the option reader, the --jsonl
// keys, the window and the profile all rely on holds for every row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "amount_text.h"
#include "input_table.h"

namespace {

TEST(InputTable, NamesKeysAndProfileKeysAreEachGivenOnce) {
    std::set<std::string_view> keys;
    std::set<std::string_view> profileKeys;
    std::set<int> slots;
    for (const InputDescriptor& input : kInputTable) {
        EXPECT_TRUE(keys.insert(input.name).second) << input.name;
        for (const std::string_view key : input.otherKeys) EXPECT_TRUE(keys.insert(key).second) << key;
        if (!input.profileKey.empty()) {
            EXPECT_TRUE(profileKeys.insert(input.profileKey).second) << input.name;
            EXPECT_TRUE(slots.insert(input.profileSlot).second) << input.name;
        }
        // The profile keeps what the window shows, and nothing else.
        EXPECT_EQ(input.profileKey.empty(), input.control == DialogControl::None || input.name == "year")
            << input.name;
    }
    // The profile is saved in the order of the slots: each one taken, none left out.
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), static_cast<int>(slots.size()) - 1);
}

TEST(InputTable, EveryRowSaysWhereItsValueLands) {
    for (const InputDescriptor& input : kInputTable) {
        SCOPED_TRACE(std::string(input.name));
        EXPECT_NE(input.copy, nullptr);
        EXPECT_NE(input.value, nullptr);
        EXPECT_FALSE(input.help.empty());
        EXPECT_GE(input.years.first, kFirstSeveranceYear);
        EXPECT_LE(input.years.last, kLastSeveranceYear);
        EXPECT_LE(input.years.first, input.years.last);
        // A value is either a text the calculation reads itself or a number set
        // into the record; only the date of calculation is read apart.
        if (input.name != "today") {
            EXPECT_NE(input.text == nullptr, input.store == nullptr);
        }
        EXPECT_EQ(input.list != nullptr, input.kind == InputKind::List);
        if (input.control == DialogControl::Radios) {
            ASSERT_EQ(input.list->items.size(), 2u);
        }
    }
}

// A list answers under the row's name, and the JSON output writes it under a
// key the --jsonl reading takes back.
TEST(InputTable, ListsAreNamedAsTheirRows) {
    for (const InputDescriptor& input : kInputTable) {
        if (input.list == nullptr) continue;
        SCOPED_TRACE(std::string(input.name));
        EXPECT_EQ(input.list->name, input.name);
        const bool keyTaken =
            input.list->jsonKey == input.name || std::find(input.otherKeys.begin(), input.otherKeys.end(),
                                                           input.list->jsonKey) != input.otherKeys.end();
        EXPECT_TRUE(keyTaken) << input.list->jsonKey;
    }
}

// The error for a value out of range states the range that is checked.
TEST(InputTable, BoundedNumbersStateTheirBounds) {
    for (const InputDescriptor& input : kInputTable) {
        if (input.mustBe.empty()) continue;
        SCOPED_TRACE(std::string(input.name));
        EXPECT_LT(input.bounds.lowest, input.bounds.highest);
        EXPECT_NE(input.store, nullptr);
        // A whole number as such, any other to hundredths: 0 to 99.99.
        const auto shown = [](double bound) {
            return ShowAmount(bound, bound == static_cast<long long>(bound) ? 0 : 2, '.', false);
        };
        const std::string lowest = shown(input.bounds.lowest);
        const std::string highest = shown(input.bounds.highest);
        EXPECT_NE(input.mustBe.find("from " + lowest + " to " + highest), std::string_view::npos);
    }
}

TEST(InputTable, AnInputItsYearDoesNotReadIsSetBack) {
    SeveranceInput input;
    input.year = 2012;
    input.health = HealthInsurance::Private;
    input.additionalRate = 1.7;  // from 2015, and statutory only
    input.privatePremium = 450;
    input.agreedBefore2006 = true;  // 2006 and 2007 only
    input.eastPensionCeiling = true;
    input.children = 2;
    const SeveranceInput read = WithOnlyTheReadInputs(input);
    EXPECT_FALSE(read.additionalRate.has_value());
    EXPECT_FALSE(read.agreedBefore2006);
    EXPECT_EQ(read.privatePremium, 450);
    EXPECT_TRUE(read.eastPensionCeiling);
    EXPECT_EQ(read.children, 2);
    EXPECT_EQ(read.health, HealthInsurance::Private);

    input.year = 2009;  // before the insurance years: the health insurance itself is not read
    const SeveranceInput early = WithOnlyTheReadInputs(input);
    EXPECT_EQ(early.health, HealthInsurance::Statutory);
    EXPECT_EQ(early.privatePremium, 0);
    EXPECT_FALSE(early.eastPensionCeiling);
}

}  // namespace
