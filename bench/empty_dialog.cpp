// The baselines for the program's start-up: a dialog of the same size, built the
// same way, shown, drawn once into a PNG picture, and closed, just as
// `lohmira --screenshot FILE.png` does with the calculator's window.
//   empty_dialog [--label] [--size WIDTHxHEIGHT] FILE.png
// With --label the dialog holds one text label, so that the start includes the
// first use of the fonts (fontconfig, FreeType, HarfBuzz), as every window with
// text does; without it the dialog is empty. --size gives the dialog the size of
// the window it is compared with (495x614 without it).
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bool withLabel = false;
    int width = 495;
    int height = 614;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--label") == 0) withLabel = true;
        if (std::strcmp(argv[i], "--size") == 0) std::sscanf(argv[++i], "%dx%d", &width, &height);
    }
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QStringLiteral("/dev/null");
    QDialog dialog;
    dialog.setFixedSize(width, height);
    if (withLabel) (new QLabel(QStringLiteral("Nettoabfindungsbetrag in EUR:"), &dialog))->move(20, 20);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.grab().save(picture, "PNG");
        dialog.reject();
    });
    dialog.exec();
    return 0;
}
