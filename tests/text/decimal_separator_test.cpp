#include "decimal_separator.h"

#include <locale.h>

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

bool LocaleInstalled(const char* name) {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    freelocale(locale);
    return true;
}

// Needs the locales to be installed (a fresh system has only C and POSIX).
TEST(DecimalSeparatorOfLocale, RadixOfAnInstalledLocaleWithoutTouchingTheGlobalOne) {
    const struct {
        const char* name;
        char separator;
    } kLocales[] = {{"de_DE.UTF-8", ','}, {"en_US.UTF-8", '.'}};
    const std::string globalBefore = setlocale(LC_NUMERIC, nullptr);
    int checked = 0;
    for (const auto& locale : kLocales) {
        if (!LocaleInstalled(locale.name)) continue;
        SCOPED_TRACE(locale.name);
        EXPECT_EQ(DecimalSeparatorOfLocale(locale.name), locale.separator);
        ++checked;
    }
    EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), globalBefore);
    if (checked == 0) GTEST_SKIP() << "neither de_DE.UTF-8 nor en_US.UTF-8 is installed";
}

// The tests run with LC_ALL=C.
TEST(UserDecimalSeparator, CommaInTheCLocale) { EXPECT_EQ(UserDecimalSeparator(), ','); }

}  // namespace
