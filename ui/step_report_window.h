#pragma once

#include <QDialog>

class QPlainTextEdit;

// The step report of the calculation in a window of its own beside the
// calculator: the text the calculator tool prints for --explain, selectable and
// copyable, replaced whenever the inputs change.
class CStepReportWindow : public QDialog {
    Q_OBJECT

public:
    explicit CStepReportWindow(QWidget* parent);

    // Shows `text`, keeping the part the reader scrolled to.
    void SetReport(const QString& text);
    QString Report() const;

private:
    QPlainTextEdit* m_pText;
};
