#pragma once

#include <string_view>

// The decimal separator of the user's regional conventions, for showing amounts.
// Amounts are read with either ',' or '.' whatever the user has set; only the
// display uses this character.

// The decimal separator the user has chosen: the radix character of the
// LC_NUMERIC locale named by the environment (LC_ALL, else LC_NUMERIC, else LANG).
// When no locale is named, the C/POSIX locale is named, the locale cannot be
// loaded, or its separator is not a single byte, the separator is ','.
// Looked up once, on the first call, and kept for the rest of the run, so a
// change of the environment later is not seen. The process's global locale is
// neither read nor changed.
char UserDecimalSeparator();

// The separator that UserDecimalSeparator() reports for the named locale, without
// caching and without looking at the environment: ',' for a null or empty name,
// for "C" and "POSIX" (also with a codeset or modifier, as in "C.UTF-8"), and for
// a locale that cannot be loaded.
char DecimalSeparatorOfLocale(const char* localeName);

// The separator for a locale's radix text: its one byte, or ',' when the text is
// empty or longer than one byte (a multibyte radix cannot stand as one character).
char DecimalSeparatorOfRadix(const char* radix);

// The locale name that decides LC_NUMERIC, given the values of the environment
// variables LC_ALL, LC_NUMERIC and LANG (null when unset): the first that is set
// and not empty, or null when none is.
const char* NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// True for the names of the portable locale, which chooses no regional
// conventions: "C" and "POSIX", also with a codeset or modifier ("C.UTF-8").
bool NamesPortableLocale(std::string_view name);
