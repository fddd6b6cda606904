#pragma once

#include <QDialog>

// The small box that names the program, its version, its rights holder and its
// programmer. "OK", Enter, Escape and the close button end it.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
