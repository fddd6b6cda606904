// The baselines for the program's start-up: a dialog of the same size, built the
// same way, shown, drawn once into a PNG picture, and closed, just as
// `lohmira --screenshot FILE.png` does with the calculator's window.
//   empty_dialog [--label] [--size WIDTHxHEIGHT] FILE.png
// With --label the dialog holds one text label, so that the start includes the
// first use of the fonts (fontconfig, FreeType, HarfBuzz), as every window with
// text does; without it the dialog is empty. --size gives the dialog the size of
// the window it is compared with (495x614 without it). With the environment
// variable LOHMIRA_EXIT_AFTER_FIRST_PAINT set, the dialog ends right after it is
// first painted on screen, as the calculator's window does, and writes no picture
// (FILE.png may then be left out).
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "first_paint_exit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bool withLabel = false;
    int width = 495;
    int height = 614;
    QString picture = QStringLiteral("/dev/null");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--label") == 0) {
            withLabel = true;
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        } else {
            picture = QString::fromLocal8Bit(argv[i]);
        }
    }
    QDialog dialog;
    dialog.setFixedSize(width, height);
    if (withLabel) (new QLabel(QStringLiteral("Nettoabfindungsbetrag in EUR:"), &dialog))->move(20, 20);
    if (ExitAfterFirstPaintRequested()) {
        new FirstPaintExit(dialog, [&dialog] { dialog.reject(); });
    } else {
        QTimer::singleShot(0, &dialog, [&] {
            dialog.grab().save(picture, "PNG");
            dialog.reject();
        });
    }
    dialog.exec();
    return 0;
}
