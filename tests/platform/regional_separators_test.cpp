#include "regional_separators.h"

#include <locale.h>

#include <gtest/gtest.h>

namespace {

TEST(SeparatorOfFormat, FirstCharacterBetweenFields) {
    const struct {
        const char* format;
        char separator;
    } kFormats[] = {
        {"%d.%m.%Y", '.'},   {"%m/%d/%y", '/'},  {"%Y-%m-%d", '-'},     {"%H:%M:%S", ':'},
        {"%-d.%-m.%Y", '.'}, {"%OH:%OM", ':'},   {"%Ey/%m", '/'},       {"%e %b %Y", '#'},
        {"%Y年%m月", '#'},   {"%%%d,%m", ','},   {"", '#'},             {nullptr, '#'},
        {"%", '#'},
    };
    for (const auto& c : kFormats) {
        EXPECT_EQ(SeparatorOfFormat(c.format, '#'), c.separator) << (c.format ? c.format : "(null)");
    }
}

TEST(RegionalSeparators, DefaultsWithoutRegionalSettings) {
    for (const char* name : {static_cast<const char*>(nullptr), "", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        SCOPED_TRACE(name == nullptr ? "(null)" : name);
        EXPECT_EQ(DateSeparatorOfLocale(name), '.');
        EXPECT_EQ(TimeSeparatorOfLocale(name), ',');  // a comma, not a colon
    }
    // The tests run with LC_ALL=C.
    EXPECT_EQ(UserDateSeparator(), '.');
    EXPECT_EQ(UserTimeSeparator(), ',');
}

bool LocaleInstalled(const char* name) {
    const locale_t locale = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    freelocale(locale);
    return true;
}

// Needs the locales to be installed (a fresh system has only C and POSIX).
TEST(RegionalSeparators, SeparatorsOfAnInstalledLocale) {
    const struct {
        const char* name;
        char date;
        char time;
    } kLocales[] = {{"de_DE.UTF-8", '.', ':'}, {"en_US.UTF-8", '/', ':'}};
    int checked = 0;
    for (const auto& locale : kLocales) {
        if (!LocaleInstalled(locale.name)) continue;
        SCOPED_TRACE(locale.name);
        EXPECT_EQ(DateSeparatorOfLocale(locale.name), locale.date);
        EXPECT_EQ(TimeSeparatorOfLocale(locale.name), locale.time);
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "neither de_DE.UTF-8 nor en_US.UTF-8 is installed";
}

}  // namespace
