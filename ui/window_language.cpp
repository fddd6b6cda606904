#include "window_language.h"

#include <string>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The one context of the window's translations: its texts are shared by the
// dialog, its template and the lists, and each means the same wherever it stands.
constexpr const char* kContext = "Lohmira";

Language g_windowLanguage = Language::German;

}  // namespace

Language InstallWindowTranslation(Language language) {
    if (language == Language::English && g_windowLanguage != Language::English) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // The application owns the translator for as long as it runs.
        if (translator->load(QStringLiteral(":/lohmira/i18n/lohmira_en.qm"))) {
            QCoreApplication::installTranslator(translator);
            g_windowLanguage = Language::English;
        } else {
            delete translator;
        }
    }
    return g_windowLanguage;
}

Language WindowLanguage() { return g_windowLanguage; }

QString WindowText(const char* german) { return QCoreApplication::translate(kContext, german); }

QString WindowText(const std::string& german) { return WindowText(german.c_str()); }
