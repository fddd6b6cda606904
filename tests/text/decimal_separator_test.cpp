#include "decimal_separator.h"

#include <locale.h>

#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(NumericLocaleName, FirstSetVariableDecidesInPosixOrder) {
    EXPECT_STREQ(NumericLocaleName("de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"), "de_DE.UTF-8");
    EXPECT_STREQ(NumericLocaleName(nullptr, "en_US.UTF-8", "fr_FR.UTF-8"), "en_US.UTF-8");
    EXPECT_STREQ(NumericLocaleName("", "", "fr_FR.UTF-8"), "fr_FR.UTF-8");  // empty counts as unset
    EXPECT_EQ(NumericLocaleName(nullptr, "", nullptr), nullptr);
}

TEST(DecimalSeparatorOfRadix, SingleByteOrComma) {
    EXPECT_EQ(DecimalSeparatorOfRadix(","), ',');
    EXPECT_EQ(DecimalSeparatorOfRadix("."), '.');
    EXPECT_EQ(DecimalSeparatorOfRadix(""), ',');
    EXPECT_EQ(DecimalSeparatorOfRadix(nullptr), ',');
    EXPECT_EQ(DecimalSeparatorOfRadix("\xD9\xAB"), ',');  // the Arabic decimal separator in UTF-8
}

TEST(DecimalSeparatorOfLocale, CommaWhenNoConventionsAreChosen) {
    for (const char* name : {static_cast<const char*>(nullptr), "", "C", "POSIX", "C.UTF-8", "C.utf8",
                             "POSIX@modifier", "xx_NOWHERE.UTF-8"}) {
        SCOPED_TRACE(name == nullptr ? "(null)" : name);
        EXPECT_EQ(DecimalSeparatorOfLocale(name), ',');
    }
}

// The build generates the two locales into a folder of its own, which LOCPATH names.
TEST(DecimalSeparatorOfLocale, RadixOfAnInstalledLocaleWithoutTouchingTheGlobalOne) {
    setenv("LOCPATH", LOHMIRA_TEST_LOCALES, 1);
    const struct {
        const char* name;
        char separator;
    } kLocales[] = {{"de_DE.UTF-8", ','}, {"en_US.UTF-8", '.'}};
    const std::string globalBefore = setlocale(LC_NUMERIC, nullptr);
    for (const auto& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const locale_t installed = newlocale(LC_NUMERIC_MASK, locale.name, static_cast<locale_t>(0));
        ASSERT_NE(installed, static_cast<locale_t>(0)) << "not generated into " LOHMIRA_TEST_LOCALES;
        freelocale(installed);
        EXPECT_EQ(DecimalSeparatorOfLocale(locale.name), locale.separator);
    }
    EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), globalBefore);
}

// The tests run with LC_ALL=C.
TEST(UserDecimalSeparator, CommaInTheCLocale) { EXPECT_EQ(UserDecimalSeparator(), ','); }

}  // namespace
