#pragma once

// The date and time separators of the user's regional conventions, taken from the
// LC_TIME locale named by the environment (LC_ALL, else LC_TIME, else LANG).
// When no locale is named, the C/POSIX locale is named, the locale cannot be
// loaded, or its formats show no single-byte separator, the date separator is '.'
// and the time separator ','. The process's global locale is neither read nor
// changed.
char UserDateSeparator();
char UserTimeSeparator();

// The separators for the named locale, without looking at the environment.
char DateSeparatorOfLocale(const char* localeName);
char TimeSeparatorOfLocale(const char* localeName);

// The first character of a strftime format that stands between its fields: '.'
// for "%d.%m.%Y", ':' for "%H:%M:%S". Conversions (with their flags, width and
// E/O modifiers) and blanks are passed over; a conversion that stands for several
// fields gives the separator it writes (':' for "%T", "%R" and "%r", '/' for "%D",
// '-' for "%F"). `fallback` when the format is null,
// shows no such character, or it is not a plain ASCII byte.
char SeparatorOfFormat(const char* format, char fallback);
