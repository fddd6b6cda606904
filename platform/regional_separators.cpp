#include "regional_separators.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

#include "decimal_separator.h"

namespace {

constexpr char kDefaultDateSeparator = '.';
// The time separator of a machine without regional settings is a comma, not a colon.
constexpr char kDefaultTimeSeparator = ',';

bool IsFormatFlagOrWidth(char c) { return std::strchr("-_0^#+", c) != nullptr || (c >= '0' && c <= '9'); }

// The separator inside a conversion that stands for several fields ("%T" is
// "%H:%M:%S", as German and other locales write their time format), or NUL.
char SeparatorInsideConversion(char conversion) {
    switch (conversion) {
    case 'T':
    case 'R':
    case 'r': return ':';
    case 'D': return '/';
    case 'F': return '-';
    default: return '\0';
    }
}

char SeparatorOfLocaleFormat(const char* localeName, nl_item format, char fallback) {
    if (localeName == nullptr || localeName[0] == '\0' || NamesPortableLocale(localeName)) return fallback;
    const locale_t locale = newlocale(LC_TIME_MASK, localeName, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return fallback;
    const char separator = SeparatorOfFormat(nl_langinfo_l(format, locale), fallback);
    freelocale(locale);
    return separator;
}

const char* TimeLocaleName() {
    // LC_TIME follows the same precedence of environment variables as LC_NUMERIC.
    return NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG"));
}

}  // namespace

char SeparatorOfFormat(const char* format, char fallback) {
    if (format == nullptr) return fallback;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p == '%') {
            ++p;
            while (*p != '\0' && IsFormatFlagOrWidth(*p)) ++p;
            if (*p == 'E' || *p == 'O') ++p;
            if (*p == '\0') break;
            if (const char separator = SeparatorInsideConversion(*p); separator != '\0') return separator;
            continue;  // the conversion character itself
        }
        if (*p == ' ') continue;
        const auto byte = static_cast<unsigned char>(*p);
        return byte < 0x80 ? *p : fallback;
    }
    return fallback;
}

char DateSeparatorOfLocale(const char* localeName) {
    return SeparatorOfLocaleFormat(localeName, D_FMT, kDefaultDateSeparator);
}

char TimeSeparatorOfLocale(const char* localeName) {
    return SeparatorOfLocaleFormat(localeName, T_FMT, kDefaultTimeSeparator);
}

char UserDateSeparator() { return DateSeparatorOfLocale(TimeLocaleName()); }

char UserTimeSeparator() { return TimeSeparatorOfLocale(TimeLocaleName()); }
