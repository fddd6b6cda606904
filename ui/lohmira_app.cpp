#include "lohmira_app.h"

#include <cstdio>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>

#include "first_paint_exit.h"
#include "lohmira_dlg.h"
#include "message_box.h"
#include "profile_file.h"
#include "termination_signals.h"

void CloseAllDialogs(CLohmiraDlg& dlg) {
    QWidget* previous = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        auto* box = qobject_cast<QDialog*>(modal);
        if (box == nullptr || box == &dlg || box == previous) break;
        box->reject();
        previous = box;
    }
    dlg.reject();
}

bool CLohmiraApp::InitInstance() {
    CLohmiraDlg dlg(ProgramServices());
    m_pMainWnd = &dlg;

    TerminationSignals endingSignals;
    QObject::connect(&endingSignals, &TerminationSignals::Received, &dlg, [&dlg] { CloseAllDialogs(dlg); });
    if (!m_options.screenshotPath.isEmpty()) ScheduleScreenshot(dlg);
    if (ExitAfterFirstPaintRequested()) {
        // A run that times the start-up: nobody watches it, and the window ends
        // once it is on screen, without saving the inputs.
        CMessageBox::SetUnattended(true);
        new FirstPaintExit(dlg, [&dlg] { dlg.EndWithoutSaving(); });
    }

    dlg.DoModal();
    if (!dlg.InputsRestored() || dlg.InputsUnsaved()) m_nExitCode = 1;
    m_pMainWnd = nullptr;
    return false;
}

void CLohmiraApp::ScheduleScreenshot(CLohmiraDlg& dlg) {
    // Nobody watches this run: a message that stops the start goes to standard
    // error instead of waiting on a box, and the program ends with status 1.
    CMessageBox::SetUnattended(true);
    // Runs once the dialog's loop has shown the window.
    m_nExitCode = 1;
    QTimer::singleShot(0, &dlg, [this, &dlg] {
        const bool saved = dlg.grab().save(m_options.screenshotPath, "PNG");
        if (saved) {
            m_nExitCode = 0;
        } else {
            std::fprintf(stderr, "lohmira: could not write the picture to %s\n",
                         qPrintable(m_options.screenshotPath));
        }
        dlg.EndWithoutSaving();
    });
}
