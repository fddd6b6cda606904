// The window in both languages, offscreen: under English every text it shows is
// translated (names and figures aside), the messages and the About box too, and
// in either language no text is clipped or runs into the control beside it.
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "link_opener.h"
#include "lohmira_dlg.h"
#include "lohmira_dlg_template.h"
#include "message_box.h"
#include "step_report_window.h"
#include "web_link_ctrl.h"
#include "window_language.h"

namespace {

class NoBrowser final : public LinkOpener {
public:
    bool OpenUrl(const QUrl&) override { return false; }
};

// Every text a control shows: its text or title, its list's items, its tooltip.
QStringList ShownTexts(const QWidget* widget) {
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) texts << frame->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    if (const auto* link = qobject_cast<const CWebLinkCtrl*>(widget)) {
        texts << QString::fromStdString(link->m_strText) << QString::fromStdString(link->m_strToolTip);
    }
    texts << widget->toolTip();
    texts.removeAll(QString());
    return texts;
}

// Texts that read the same in both languages: names, web addresses, years, tax
// classes, percentages and the like.
bool SameInEveryLanguage(const QString& text) {
    static const QStringList names{"Fiskalos Kalmora",
                                   "Quellwerk:",
                                   "Fiskalo's Homepage",
                                   "Quellwerk Gmbh",
                                   "Static",
                                   "OK",
                                   "Copyright (C) 2006 Fiskalo Verlag"};
    static const QRegularExpression figures(QStringLiteral("^[0-9IVX%,.Ø ]*$"));
    return names.contains(text) || text.contains(".example") || figures.match(text).hasMatch();
}

// The controls whose text is drawn within their own rectangle.
bool ShowsText(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const CWebLinkCtrl*>(widget) != nullptr;
}

bool TakesInput(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr;
}

// Each visible text control is as large as its text needs, and stands clear of
// every input field, list and button and of the edge of its frame.
void CheckNothingClips(const QWidget& window, const QString& state) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (!control->isVisible() || !ShowsText(control) || ShownTexts(control).isEmpty()) continue;
        const QString name = state + ": " + ShownTexts(control).first();
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label == nullptr || !label->wordWrap()) {
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name));
        }
        QVERIFY2(window.rect().contains(control->geometry()), qPrintable(name));
        for (const QWidget* other : controls) {
            if (other == control || !other->isVisible()) continue;
            if (const auto* frame = qobject_cast<const QGroupBox*>(other)) {
                // A text inside a frame stays inside it.
                if (frame->geometry().contains(control->geometry().topLeft()))
                    QVERIFY2(frame->geometry().contains(control->geometry()), qPrintable(name));
                continue;
            }
            if (TakesInput(other) || qobject_cast<const QAbstractButton*>(other) != nullptr) {
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(name + " runs into " + ShownTexts(other).value(0, other->objectName())));
            }
        }
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        // Every item fits the closed list's text field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) <= field.width(),
                     qPrintable(state + ": " + combo->itemText(i)));
        }
    }
}

}  // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CLohmiraDlg> StartDialog(bool withFirstBannerFile = true) {
        m_programDir = std::make_unique<QTemporaryDir>();
        if (withFirstBannerFile) {
            QFile present(m_programDir->filePath("berechnung1.dat"));
            if (!present.open(QIODevice::WriteOnly)) return nullptr;
            // The first picture, shipped beside the test program.
            QFile::copy(QCoreApplication::applicationDirPath() + "/berechnung13.dat",
                        m_programDir->filePath("berechnung13.dat"));
        }
        LohmiraDlgServices services;
        services.programDir = m_programDir->path().toStdString() + "/";
        services.profilePath = m_configDir.filePath("lohmira.INI").toStdString();
        services.opener = &m_noBrowser;
        auto dlg = std::make_unique<CLohmiraDlg>(services);
        if (withFirstBannerFile && dlg->OnInitDialog()) dlg->show();
        return dlg;
    }

    // Every text the window shows, control by control in the order they are
    // made, then the window menu's items.
    QList<QStringList> TextsOf(CLohmiraDlg& dlg) {
        QList<QStringList> texts{{dlg.windowTitle()}};
        for (const QWidget* control : dlg.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isVisible()) texts << ShownTexts(control);
        }
        for (const QAction* action : dlg.WindowMenu()->actions()) texts << QStringList{action->text()};
        dlg.OnShowCalculation();
        texts << QStringList{dlg.StepReportWindow()->windowTitle()};
        return texts;
    }

    // Runs `action`, which opens a modal box, and gives the box's title and texts.
    QStringList TextsOfModalBox(const std::function<void()>& action) {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return;
            texts << box->windowTitle();
            for (const QLabel* label : box->findChildren<QLabel*>()) texts << label->text();
            texts.removeAll(QString());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        action();
        return texts;
    }

    void DriveThroughEveryLabel(CLohmiraDlg& dlg, const QString& language) {
        qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_GEBURTSDATUM))->setText("20.05.1960");
        qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_BRUTTOLOHN))->setText("52000");
        qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_ABFINDUNG))->setText("80000");
        auto* year = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_JAHR));
        for (const int position : {3, year->count() - 1}) {
            year->setCurrentIndex(position);
            emit year->activated(position);
            for (const int method : {IDC_VOLLBESTEUERUNG, IDC_FUENFTELREGELUNG}) {
                QTest::mouseClick(dlg.GetDlgItem(method), Qt::LeftButton, {}, QPoint(5, 5));
                CheckNothingClips(dlg, QString("%1, %2, %3").arg(language, year->currentText()).arg(method));
            }
        }
    }

    QTemporaryDir m_configDir;
    std::unique_ptr<QTemporaryDir> m_programDir;
    NoBrowser m_noBrowser;
    QList<QStringList> m_germanTexts;  // every text of the German window
    QStringList m_germanAbout;

private slots:
    // German first: the window speaks German until the English translation is
    // installed, and nothing clips there.
    void theGermanWindowKeepsItsTextsInPlace() {
        QCOMPARE(WindowLanguage(), Language::German);
        auto dlg = StartDialog();
        QVERIFY(dlg != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        m_germanTexts = TextsOf(*dlg);
        QVERIFY(m_germanTexts.contains(QStringList{"Beenden"}));
        m_germanAbout = TextsOfModalBox([&] { dlg->OnSysCommand(CLohmiraDlg::IDM_ABOUTBOX); });
        QVERIFY(m_germanAbout.contains("Info über Lohmira"));
        CheckNothingClips(*dlg, "German");
        DriveThroughEveryLabel(*dlg, "German");
        dlg->EndWithoutSaving();
    }

    // Under English no text the window shows is still its German source, but
    // for names and figures; and none is clipped.
    void everyTextOfTheEnglishWindowIsTranslated() {
        QCOMPARE(InstallWindowTranslation(Language::English), Language::English);
        auto dlg = StartDialog();
        QVERIFY(dlg != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        const QList<QStringList> english = TextsOf(*dlg);
        QCOMPARE(english.size(), m_germanTexts.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            QCOMPARE(english[i].size(), m_germanTexts[i].size());
            for (qsizetype j = 0; j < english[i].size(); ++j) {
                const QString& german = m_germanTexts[i][j];
                if (SameInEveryLanguage(german)) continue;
                QVERIFY2(english[i][j] != german, qPrintable("not translated: " + german));
            }
        }
        QVERIFY(english.contains(QStringList{"Quit"}));

        const QStringList about = TextsOfModalBox([&] { dlg->OnSysCommand(CLohmiraDlg::IDM_ABOUTBOX); });
        QCOMPARE(about.size(), m_germanAbout.size());
        for (qsizetype i = 0; i < about.size(); ++i) {
            if (!SameInEveryLanguage(m_germanAbout[i]))
                QVERIFY2(about[i] != m_germanAbout[i], qPrintable(m_germanAbout[i]));
        }
        QVERIFY(about.contains("About Lohmira"));

        CheckNothingClips(*dlg, "English");
        DriveThroughEveryLabel(*dlg, "English");
        dlg->EndWithoutSaving();
    }

    // The messages too: a missing first banner file, a link without a browser.
    void theMessagesAreEnglish() {
        QCOMPARE(InstallWindowTranslation(Language::English), Language::English);
        CMessageBox::ClearShownMessages();
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        auto alone = StartDialog(false);
        QVERIFY(!alone->OnInitDialog());
        const QString missing = m_programDir->filePath("berechnung1.dat");
        QCOMPARE(CMessageBox::ShownMessages(),
                 QStringList{"Error: The file\n\n'" + missing + "'\n\ncould not be found!"});
        alone->EndWithoutSaving();

        auto dlg = StartDialog();
        CMessageBox::ClearShownMessages();
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        auto* link = qobject_cast<CWebLinkCtrl*>(dlg->GetDlgItem(IDC_LINK_HOMEPAGE));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(CMessageBox::ShownMessages().size(), 1);
        QVERIFY2(CMessageBox::ShownMessages().first().startsWith("Error: The page"),
                 qPrintable(CMessageBox::ShownMessages().first()));
        QVERIFY(CMessageBox::ShownMessages().first().endsWith(
            "could not be opened: no web browser could be started."));
        dlg->EndWithoutSaving();
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
