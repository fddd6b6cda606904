// The one mechanism of the two languages: a text pair chosen by language, and
// the values filled into its marks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "text_pair.h"

namespace {

TEST(TextPair, ChoosesByLanguage) {
    const TextPair pair{"Lohnsteuer", "wage tax"};
    EXPECT_EQ(InLanguage(pair, Language::German), "Lohnsteuer");
    EXPECT_EQ(InLanguage(pair, Language::English), "wage tax");
}

TEST(WithValues, FillsEachMarkOnceAndLeavesTheValuesAsTheyAre) {
    struct Case {
        std::string_view text;
        std::initializer_list<std::string_view> values;
        std::string_view filled;
    };
    const Case cases[] = {
        {"{1} ist länger als {2} Zeichen; nur die ersten {2}",
         {"Lohn", "40"},
         "Lohn ist länger als 40 Zeichen; nur die ersten 40"},
        {"{2} vor {1}", {"a", "b"}, "b vor a"},
        // A mark without a value, and what only looks like a mark, stay.
        {"{1} und {3}", {"a", "b"}, "a und {3}"},
        {"{0} {x} {1", {"a"}, "{0} {x} {1"},
        {"am Ende {", {"a"}, "am Ende {"},
        // Typed input holding a mark is inserted as typed, not filled again.
        {"{1}: {2}", {"„{2}“", "Tag"}, "„{2}“: Tag"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithValues(c.text, c.values), c.filled) << c.text;
}

}  // namespace
