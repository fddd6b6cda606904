// The lists the calculation chooses from: what each spelling chooses, how the
// lists are named in messages and written as JSON.
#include <gtest/gtest.h>

#include <string>

#include "input_lists.h"

namespace {

// The year list holds one item per year from 2002 to 2026, so item i has value 2002 + i and is
// both shown and spelled as its digits; the default is the newest year, 2026.
TEST(InputLists, YearsFrom2002To2026NewestFirstChosen) {
    ASSERT_EQ(kYearList.items.size(), 25u);
    for (std::size_t i = 0; i < kYearList.items.size(); ++i) {
        const ListItem& item = kYearList.items[i];
        EXPECT_EQ(item.value, 2002 + static_cast<int>(i));
        EXPECT_EQ(item.dialogText, std::to_string(item.value));
        EXPECT_EQ(item.spelling, item.dialogText);
    }
    EXPECT_EQ(DefaultItem(kYearList)->value, 2026);
}

// Spellings match regardless of case ("KEINE" picks 0), and "9%" is as good as "9". Text that is
// not a listed spelling picks nothing: "0" for church, the digit "4" for tax class, 2001, or an
// empty text.
TEST(InputLists, SpellingsChooseTheirItemInAnyCase) {
    struct Case {
        const InputList* list;
        std::string text;
        int value;  // -1: chooses nothing
    };
    const Case cases[] = {
        {&kChurchList, "none", 0},   {&kChurchList, "KEINE", 0},   {&kChurchList, "9%", 9},
        {&kChurchList, "8", 8},      {&kChurchList, "0", -1},      {&kSocialList, "Ja", 1},
        {&kSocialList, "no", 0},     {&kTaxClassList, "iv", 4},    {&kTaxClassList, "4", -1},
        {&kHealthList, "privat", 1}, {&kChildlessList, "nein", 0}, {&kYearList, "2001", -1},
        {&kMethodList, "Full", 1},   {&kMethodList, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list->name) + " \"" + c.text + "\"");
        const ListItem* item = ItemSpelled(*c.list, c.text);
        if (c.value < 0) {
            EXPECT_EQ(item, nullptr);
        } else {
            // ASSERT rather than EXPECT, so a missing item stops the case before it is
            // dereferenced.
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->value, c.value);
        }
    }
}

TEST(InputLists, NamedAndWrittenFromTheTable) {
    // Main spellings are joined with commas and "or", and the extra spellings follow after "also";
    // a list of two has no comma.
    EXPECT_EQ(AllowedSpellings(kChurchList), "none, 8 or 9 (also keine, 8%, 9%)");
    EXPECT_EQ(AllowedSpellings(kMethodList), "fifth or full");
    EXPECT_EQ(AllowedSpellings(kYearList).substr(0, 12), "2002, 2003, ");
    EXPECT_TRUE(AllowedSpellings(kYearList).ends_with(", 2025 or 2026"));

    // How an item is written as JSON depends on its list: a bare number, a boolean, or a quoted
    // string.
    EXPECT_EQ(JsonOfItem(kChurchList, kChurchList.items[2]), "9");
    EXPECT_EQ(JsonOfItem(kSocialList, *DefaultItem(kSocialList)), "false");
    EXPECT_EQ(JsonOfItem(kTaxClassList, kTaxClassList.items[2]), "\"III\"");
    EXPECT_EQ(kChurchList.jsonKey, "church_rate");
}

TEST(InputLists, PositionOutsideTheListIsTheFirstItem) {
    // The tax-class list has six items, positions 0 to 5. Any other position, including 6, gives
    // the first item, class 1.
    for (int position : {-1, 6, 1000}) EXPECT_EQ(ItemAt(kTaxClassList, position).value, 1);
    EXPECT_EQ(ItemAt(kTaxClassList, 5).value, 6);
    EXPECT_EQ(PositionOfValue(kChurchList, 8), 1);
    EXPECT_EQ(PositionOfValue(kChurchList, 7), -1);
    EXPECT_EQ(DefaultItem(kChildlessList), nullptr);
}

}  // namespace
