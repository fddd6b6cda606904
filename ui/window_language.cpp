#include "window_language.h"

#include <string>

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The one context of the window's translations: its texts are shared by the
// dialog, its template and the lists, and each means the same wherever it stands.
constexpr const char* kContext = "Lohmira";

// The English translation, once installed, is a child of the application, which
// owns it for as long as it runs: the window speaks English while it is there.
constexpr const char* kEnglishTranslation = "lohmiraEnglishTranslation";

const QTranslator* InstalledEnglishTranslation() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return nullptr;
    return application->findChild<QTranslator*>(kEnglishTranslation, Qt::FindDirectChildrenOnly);
}

}  // namespace

Language InstallWindowTranslation(Language language) {
    if (language == Language::English && InstalledEnglishTranslation() == nullptr &&
        QCoreApplication::instance() != nullptr) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/lohmira/i18n/lohmira_en.qm"))) {
            translator->setObjectName(kEnglishTranslation);
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    return WindowLanguage();
}

Language WindowLanguage() {
    return InstalledEnglishTranslation() != nullptr ? Language::English : Language::German;
}

QString WindowText(const char* german) { return QCoreApplication::translate(kContext, german); }

QString WindowText(const std::string& german) { return WindowText(german.c_str()); }
