#include "regional_separators.h"

#include <locale.h>
#include <stdlib.h>

#include <gtest/gtest.h>

namespace {

TEST(SeparatorOfFormat, FirstCharacterBetweenFields) {
    const struct {
        const char* format;
        char separator;
    } kFormats[] = {
        {"%d.%m.%Y", '.'}, {"%m/%d/%y", '/'}, {"%Y-%m-%d", '-'}, {"%H:%M:%S", ':'}, {"%-d.%-m.%Y", '.'},
        {"%OH:%OM", ':'},  {"%Ey/%m", '/'},   {"%e %b %Y", '#'}, {"%Y年%m月", '#'}, {"%%%d,%m", ','},
        {"", '#'},         {nullptr, '#'},    {"%", '#'},        {"%T", ':'},       {"%r", ':'},
        {"%D", '/'},       {"%F", '-'},       {"%a %T", ':'},
    };
    for (const auto& c : kFormats) {
        EXPECT_EQ(SeparatorOfFormat(c.format, '#'), c.separator) << (c.format ? c.format : "(null)");
    }
}

TEST(RegionalSeparators, DefaultsWithoutRegionalSettings) {
    for (const char* name :
         {static_cast<const char*>(nullptr), "", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        SCOPED_TRACE(name == nullptr ? "(null)" : name);
        EXPECT_EQ(DateSeparatorOfLocale(name), '.');
        EXPECT_EQ(TimeSeparatorOfLocale(name), ',');  // a comma, not a colon
    }
    // The tests run with LC_ALL=C.
    EXPECT_EQ(UserDateSeparator(), '.');
    EXPECT_EQ(UserTimeSeparator(), ',');
}

// The build generates the two locales into a folder of its own, which LOCPATH names.
TEST(RegionalSeparators, SeparatorsOfARealLocale) {
    setenv("LOCPATH", LOHMIRA_TEST_LOCALES, 1);
    const struct {
        const char* name;
        char date;
        char time;
    } kLocales[] = {{"de_DE.UTF-8", '.', ':'}, {"en_US.UTF-8", '/', ':'}};
    for (const auto& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const locale_t installed = newlocale(LC_TIME_MASK, locale.name, static_cast<locale_t>(0));
        ASSERT_NE(installed, static_cast<locale_t>(0)) << "not generated into " LOHMIRA_TEST_LOCALES;
        freelocale(installed);
        EXPECT_EQ(DateSeparatorOfLocale(locale.name), locale.date);
        EXPECT_EQ(TimeSeparatorOfLocale(locale.name), locale.time);
    }
    // The user's choice through the environment: LC_ALL outranks LC_TIME.
    setenv("LC_TIME", "de_DE.UTF-8", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(UserDateSeparator(), '/');
    unsetenv("LC_ALL");
    EXPECT_EQ(UserDateSeparator(), '.');
    EXPECT_EQ(UserTimeSeparator(), ':');
}

}  // namespace
