// How the toolkit is set up around the window: its scaling at a font DPI above
// the usual one (this test runs at 144 DPI, a desktop's text scaling of 1.5) and
// its own texts in the user's language.
#include <memory>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "lohmira_dlg.h"
#include "lohmira_dlg_template.h"
#include "pic_static.h"
#include "toolkit_setup.h"

class ToolkitSetupTest : public QObject {
    Q_OBJECT

private slots:
    // The window grows through its font; the strip keeps its pixels, so its
    // pictures are drawn one to one.
    void theBannerStripKeepsItsPixelsAtAHigherFontDpi() {
        QTemporaryDir programDir, configDir;
        QFile present(programDir.filePath("berechnung1.dat"));
        QVERIFY(present.open(QIODevice::WriteOnly));
        present.close();
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/berechnung13.dat",
                            programDir.filePath("berechnung13.dat")));
        LohmiraDlgServices services;
        services.programDir = programDir.path().toStdString() + "/";
        services.profilePath = configDir.filePath("lohmira.INI").toStdString();
        CLohmiraDlg dlg(services);
        QVERIFY(dlg.OnInitDialog());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.logicalDpiY(), 144);
        auto* strip = qobject_cast<CPicStatic*>(dlg.GetDlgItem(IDC_BANNER));
        QVERIFY(strip->m_pDib);
        QCOMPARE(strip->grab().size(), QSize(83, 554));
        QCOMPARE(dlg.grab().size(), dlg.size());
        dlg.EndWithoutSaving();
    }

    // The edit fields' context menu, in English until the user's language is loaded.
    void theToolkitSpeaksTheUsersLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("menu");
        const QStringList english{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
        QTest::newRow("no language") << QLocale::c() << false << english;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true
                                << QStringList{"&Rückgängig",    "Wieder&herstellen", "&Ausschneiden",
                                               "&Kopieren",      "Einf&ügen",         "Löschen",
                                               "Alles auswählen"};
    }
    void theToolkitSpeaksTheUsersLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
        QFETCH(QStringList, menu);
        QCOMPARE(InstallToolkitTranslations(locale), found);
        QLineEdit edit;
        const std::unique_ptr<QMenu> contextMenu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : contextMenu->actions()) {
            if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
        }
        QCOMPARE(texts, menu);
    }
};

int main(int argc, char** argv) {
    PrepareToolkitScaling();
    QApplication application(argc, argv);
    ToolkitSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_setup_test.moc"
