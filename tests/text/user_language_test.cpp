#include "user_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(UserLanguageTest, LocaleNamesGiveTheirLanguage) {
    struct Case {
        const char* locale;
        Language language;
    };
    const Case cases[] = {
        {"", Language::German},
        {"C", Language::German},
        {"POSIX", Language::German},
        {"C.UTF-8", Language::German},
        {"de_DE.UTF-8", Language::German},
        {"de_AT", Language::German},
        {"de", Language::German},
        {"de_CH.UTF-8@euro", Language::German},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"fr_FR.UTF-8", Language::English},
        {"tr_TR", Language::English},
        {"dee", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
}

// Sets the four variables the language is read from, and restores them afterwards.
class Environment {
public:
    Environment(const char* lcAll, const char* lcMessages, const char* lang, const char* language) {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
        Set("LANGUAGE", language);
    }
    ~Environment() {
        for (const auto& [name, value] : m_saved) Set(name.c_str(), value.empty() ? nullptr : value.c_str());
    }

private:
    void Set(const char* name, const char* value) {
        if (m_saved.size() < 4) {
            const char* old = std::getenv(name);
            m_saved.emplace_back(name, old == nullptr ? "" : old);
        }
        if (value == nullptr)
            unsetenv(name);
        else
            setenv(name, value, 1);
    }
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST(UserLanguageTest, TheFirstSetVariableNamesTheLocale) {
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::German},
        {nullptr, nullptr, "en_US.UTF-8", nullptr, Language::English},
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, Language::German},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", nullptr, Language::German},
        {"C", "en_US.UTF-8", "en_US.UTF-8", nullptr, Language::German},
        {"", "en_US.UTF-8", "de_DE.UTF-8", nullptr, Language::English},
        // LANGUAGE comes first, except in the C locale, where it is ignored.
        {nullptr, nullptr, "de_DE.UTF-8", "en:de", Language::English},
        {nullptr, nullptr, "en_US.UTF-8", "de", Language::German},
        {nullptr, nullptr, "C", "en", Language::German},
        {nullptr, nullptr, "en_US.UTF-8", "", Language::English},
    };
    for (const Case& c : cases) {
        const Environment environment(c.lcAll, c.lcMessages, c.lang, c.language);
        EXPECT_EQ(UserLanguage(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' '
            << (c.lang ? c.lang : "-") << ' ' << (c.language ? c.language : "-");
    }
}

}  // namespace
