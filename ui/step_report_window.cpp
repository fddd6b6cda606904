#include "step_report_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "window_language.h"

CStepReportWindow::CStepReportWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pText(new QPlainTextEdit(this)) {
    setWindowTitle(WindowText("Berechnung Schritt für Schritt"));
    m_pText->setReadOnly(true);
    m_pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines up its figures in columns.
    m_pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    resize(640, 560);
}

void CStepReportWindow::SetReport(const QString& text) {
    if (text == m_pText->toPlainText()) return;
    const int vertical = m_pText->verticalScrollBar()->value();
    const int horizontal = m_pText->horizontalScrollBar()->value();
    m_pText->setPlainText(text);
    m_pText->verticalScrollBar()->setValue(vertical);
    m_pText->horizontalScrollBar()->setValue(horizontal);
}

QString CStepReportWindow::Report() const { return m_pText->toPlainText(); }
