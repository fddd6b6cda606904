#pragma once

#include <string>

#include <QString>

#include "user_language.h"

// The language the window speaks. German is its own: every text of the window is
// written in German, and the German text is the key of its English translation
// (ui/translations/lohmira_en.ts, compiled into the program). The translation is
// loaded only for English, so a German start reads nothing more.

// Installs the English translation in the running application when `language`
// is English. Returns the language the window then speaks: German also when the
// translation could not be loaded.
Language InstallWindowTranslation(Language language);

// The language the window speaks: English once its translation is installed.
Language WindowLanguage();

// A German text of the window in the window's language. Texts written in plain
// C++ (the dialog template, the lists, the labels the form chooses) pass here on
// their way into a widget.
QString WindowText(const char* german);
QString WindowText(const std::string& german);
