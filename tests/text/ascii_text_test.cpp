// The one trim and the one case-blind match every reader of names uses: the
// profile, the tax class, the lists and the tools' field names.
#include <gtest/gtest.h>

#include <string_view>

#include "ascii_case.h"
#include "white_space.h"

namespace {

TEST(EqualIgnoringCase, FoldsOnlyAsciiLetters) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    const Case cases[] = {
        {"MAIN", "main", true},
        {"Evangelisch", "eVANGELISCH", true},
        {"vi", "VI", true},
        {"", "", true},
        {"main", "mai", false},
        {"main", "mainx", false},
        // Letters beyond ASCII are bytes like any other, under every locale:
        // "Ä" and "ä" in Latin-1, and the two bytes of UTF-8 "Ä" and "ä".
        {"\xC4", "\xE4", false},
        {"\xC3\x84", "\xC3\xA4", false},
        // '@' and '`' lie next to the letters; '[' and '{' too.
        {"@[", "`{", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualIgnoringCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(TrimmedBlanks, OnlyBlanksAndTabsAtBothEnds) {
    EXPECT_EQ(TrimmedBlanks(" \t[MAIN]\t "), "[MAIN]");
    EXPECT_EQ(TrimmedBlanks("a b"), "a b");
    EXPECT_EQ(TrimmedBlanks(" \t "), "");
    // A line end or other white space is part of the value.
    EXPECT_EQ(TrimmedBlanks(" IV\r"), "IV\r");
    EXPECT_EQ(TrimmedBlanks("\vII "), "\vII");
}

}  // namespace
