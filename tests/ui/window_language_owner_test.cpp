// The window's language belongs to the application that installed its translation:
// a later application (as in a program that runs the window twice) starts German
// again until it installs the translation itself.
#include <cstdio>

#include <QCoreApplication>

#include "window_language.h"

namespace {

bool Expect(bool condition, const char* what) {
    if (!condition) std::fprintf(stderr, "FAIL: %s\n", what);
    return condition;
}

}  // namespace

int main(int argc, char** argv) {
    bool passed = Expect(WindowLanguage() == Language::German, "German before any application");
    {
        QCoreApplication first(argc, argv);
        passed &= Expect(InstallWindowTranslation(Language::English) == Language::English,
                         "the first application installs English");
        passed &= Expect(WindowLanguage() == Language::English, "the first application speaks English");
        passed &= Expect(QCoreApplication::translate("Lohmira", "Beenden") != QLatin1String("Beenden"),
                         "the first application translates");
    }
    {
        QCoreApplication second(argc, argv);
        passed &= Expect(WindowLanguage() == Language::German, "a second application starts German");
        passed &=
            Expect(InstallWindowTranslation(Language::German) == Language::German, "German asked is German");
        passed &= Expect(InstallWindowTranslation(Language::English) == Language::English,
                         "the second application installs English of its own");
    }
    return passed ? 0 : 1;
}
