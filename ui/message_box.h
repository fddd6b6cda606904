#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Modal message boxes of the program. Tests answer a box in advance: the box is
// then not shown, its text is recorded, and the prepared answer is returned.
class CMessageBox {
public:
    // Shows `text` under `caption` with the critical icon and an OK button and
    // waits until the user closes it, centred over `parent` when that is on
    // screen and on the screen otherwise. The text is shown as it stands, never as
    // markup. Without anyone to answer (SetUnattended) the box is not shown: its
    // caption and text go to standard error as one line and OK is returned.
    static QMessageBox::StandardButton Critical(QWidget* parent, const QString& caption, const QString& text);

    // Whether boxes go to standard error instead of the screen, for a run that
    // nobody watches (the window's picture taken for a file).
    static void SetUnattended(bool unattended);

    // The next box is not shown and returns `answer`.
    static void SetNextAnswer(QMessageBox::StandardButton answer);
    // Every box shown (or answered in advance) so far, as "caption: text".
    static const QStringList& ShownMessages();
    static void ClearShownMessages();

private:
    static QMessageBox::StandardButton s_nextAnswer;
    static bool s_unattended;
    static QStringList s_shownMessages;
};
