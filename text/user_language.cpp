#include "user_language.h"

#include <cstdlib>

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

bool IsNeutral(std::string_view localeName) {
    return localeName.empty() || localeName == "C" || localeName == "POSIX" || localeName.starts_with("C.") ||
           localeName.starts_with("C@");
}

}  // namespace

Language LanguageOfLocale(std::string_view localeName) {
    if (IsNeutral(localeName)) return Language::German;
    // The language is the part before the territory, the code set and the modifier.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    return language == "de" ? Language::German : Language::English;
}

Language UserLanguage() {
    std::string_view locale = Variable("LC_ALL");
    if (locale.empty()) locale = Variable("LC_MESSAGES");
    if (locale.empty()) locale = Variable("LANG");
    if (IsNeutral(locale)) return Language::German;
    const std::string_view preferred = Variable("LANGUAGE");
    const std::string_view first = preferred.substr(0, preferred.find(':'));
    return LanguageOfLocale(first.empty() ? locale : first);
}
