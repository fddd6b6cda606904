#include "decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr char kDefaultSeparator = ',';

bool IsSetAndNotEmpty(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

// "C" and "POSIX" name the portable locale, which stands for "no regional
// conventions chosen"; glibc also accepts them with a codeset or modifier
// ("C.UTF-8"), and those carry no conventions of their own either.
bool NamesPortableLocale(std::string_view name) {
    const std::size_t end = name.find_first_of(".@");
    const std::string_view base = name.substr(0, end);
    return base == "C" || base == "POSIX";
}

const char* NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    if (IsSetAndNotEmpty(lcAll)) return lcAll;
    if (IsSetAndNotEmpty(lcNumeric)) return lcNumeric;
    if (IsSetAndNotEmpty(lang)) return lang;
    return nullptr;
}

char DecimalSeparatorOfRadix(const char* radix) {
    if (radix == nullptr || radix[0] == '\0' || radix[1] != '\0') return kDefaultSeparator;
    return radix[0];
}

char DecimalSeparatorOfLocale(const char* localeName) {
    // An empty name would make newlocale consult the environment itself.
    if (!IsSetAndNotEmpty(localeName) || NamesPortableLocale(localeName)) return kDefaultSeparator;

    // A locale object of our own, so that the process's global locale (which a
    // GUI toolkit may have set) stays as it is.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return kDefaultSeparator;
    const char separator = DecimalSeparatorOfRadix(nl_langinfo_l(RADIXCHAR, locale));
    freelocale(locale);
    return separator;
}

char UserDecimalSeparator() {
    static const char separator = DecimalSeparatorOfLocale(
        NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
    return separator;
}
