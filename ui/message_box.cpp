#include "message_box.h"

QMessageBox::StandardButton CMessageBox::s_nextAnswer = QMessageBox::NoButton;
QStringList CMessageBox::s_shownMessages;

QMessageBox::StandardButton CMessageBox::Critical(QWidget* parent, const QString& caption, const QString& text) {
    s_shownMessages.append(caption + ": " + text);
    if (s_nextAnswer != QMessageBox::NoButton) {
        const QMessageBox::StandardButton answer = s_nextAnswer;
        s_nextAnswer = QMessageBox::NoButton;
        return answer;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void CMessageBox::SetNextAnswer(QMessageBox::StandardButton answer) { s_nextAnswer = answer; }

const QStringList& CMessageBox::ShownMessages() { return s_shownMessages; }

void CMessageBox::ClearShownMessages() { s_shownMessages.clear(); }
