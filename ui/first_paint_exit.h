#pragma once

// Ends a program right after its window has first been painted, so that the
// start-up can be timed from the outside: the time from the start until the
// window is mapped and drawn, and the exit. Switched on by the environment
// variable LOHMIRA_EXIT_AFTER_FIRST_PAINT (any non-empty value); without it
// nothing changes. Header only, so that the start-up bench's baseline dialogs
// use the very same watch without linking the calculator's code.
#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

inline bool ExitAfterFirstPaintRequested() {
    return !qEnvironmentVariableIsEmpty("LOHMIRA_EXIT_AFTER_FIRST_PAINT");
}

// Calls `end` once, from the event loop, after the first paint of `window`.
// The window and its children are painted into the window's backing store and
// handed to the window system in one pass; `end` runs after that pass. The
// watch looks at every widget's paint, as the window itself may have nothing of
// its own to paint where its controls cover it.
class FirstPaintExit : public QObject {
public:
    FirstPaintExit(QWidget& window, std::function<void()> end)
        : QObject(&window), m_window(window), m_end(std::move(end)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_bPainted && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_bPainted = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, m_end);
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_end;
    bool m_bPainted = false;
};
