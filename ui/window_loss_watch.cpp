#include "window_loss_watch.h"

#include <cstdint>
#include <cstring>

#include <QCoreApplication>
#include <QWidget>

namespace {

// The X11 protocol's DestroyNotify event as xcb delivers it: the type in the
// first byte (the top bit marks an event sent by another client), the window
// destroyed in the 32 bits at offset 8.
constexpr std::uint8_t kXcbDestroyNotify = 17;
constexpr std::size_t kDestroyedWindowOffset = 8;

}  // namespace

CWindowLossWatch::CWindowLossWatch(QWidget& window) : m_window(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CWindowLossWatch::~CWindowLossWatch() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool CWindowLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_bLost || eventType != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if ((bytes[0] & 0x7f) != kXcbDestroyNotify) return false;
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + kDestroyedWindowOffset, sizeof destroyed);
    // Only the window as it is now: one the toolkit replaced is destroyed by the
    // toolkit itself, and a window not yet made has no number.
    const WId window = m_window.internalWinId();
    if (window == 0 || destroyed != window) return false;
    m_bLost = true;
    // Ending the program here, inside the toolkit's reading of its events, is not
    // safe: the report waits for the event loop.
    QMetaObject::invokeMethod(this, &CWindowLossWatch::WindowLost, Qt::QueuedConnection);
    return false;
}
