#include "message_box.h"

#include <cstdio>

#include <QRegularExpression>
#include <QWidget>

QMessageBox::StandardButton CMessageBox::s_nextAnswer = QMessageBox::NoButton;
bool CMessageBox::s_unattended = false;
QStringList CMessageBox::s_shownMessages;

QMessageBox::StandardButton CMessageBox::Critical(QWidget* parent, const QString& caption,
                                                  const QString& text) {
    s_shownMessages.append(caption + ": " + text);
    if (s_nextAnswer != QMessageBox::NoButton) {
        const QMessageBox::StandardButton answer = s_nextAnswer;
        s_nextAnswer = QMessageBox::NoButton;
        return answer;
    }
    if (s_unattended) {
        // One line: the box's line breaks only set its parts apart.
        QString line = caption + ": " + text;
        line.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "));
        std::fprintf(stderr, "lohmira: %s\n", line.toUtf8().constData());
        std::fflush(stderr);
        return QMessageBox::Ok;
    }
    // A box over a window that is not on screen yet (a start that stops before
    // the window shows) stands in the middle of the screen, not where that
    // window would later be.
    QWidget* owner = parent != nullptr && parent->isVisible() ? parent : nullptr;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void CMessageBox::SetUnattended(bool unattended) { s_unattended = unattended; }

void CMessageBox::SetNextAnswer(QMessageBox::StandardButton answer) { s_nextAnswer = answer; }

const QStringList& CMessageBox::ShownMessages() { return s_shownMessages; }

void CMessageBox::ClearShownMessages() { s_shownMessages.clear(); }
