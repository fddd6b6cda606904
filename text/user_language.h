#pragma once

#include <string_view>

// The two languages the program speaks. German is the program's own: every text is
// written in German first, and English is its translation.
enum class Language { German, English };

// The language of a locale name such as "en_US.UTF-8", "de_AT" or "C": English when
// it names a language other than German; German when it names German, is the C or
// POSIX locale, or is empty (no preference: the program's own language).
Language LanguageOfLocale(std::string_view localeName);

// The language of the user's messages, from the environment as the C library and
// gettext read it: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty names the locale; unless that is the C or POSIX locale, the first entry of
// LANGUAGE (a list such as "en:de"), when set, takes precedence.
Language UserLanguage();
