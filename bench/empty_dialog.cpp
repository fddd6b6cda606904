// The baseline for the program's start-up: an empty dialog of the same size,
// built the same way, shown, drawn once into a PNG picture, and closed, just as
// `lohmira --screenshot FILE.png` does with the calculator's window.
#include <cstdio>

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QStringLiteral("/dev/null");
    QDialog dialog;
    dialog.setFixedSize(495, 614);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.grab().save(picture, "PNG");
        dialog.reject();
    });
    dialog.exec();
    return 0;
}
