#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Notices when a window is destroyed by someone other than the program: on X11 a
// window manager or a tool (xdotool windowclose) may destroy it, and the toolkit
// then goes on without it. The watch reads the window system's events before the
// toolkit does and reports the loss once, from the event loop.
class CWindowLossWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Watches `window` from now on until the watch is destroyed.
    explicit CWindowLossWatch(QWidget& window);
    ~CWindowLossWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void WindowLost();

private:
    QWidget& m_window;
    bool m_bLost = false;
};
