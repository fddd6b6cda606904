#include "web_link_ctrl.h"

#include <cstdlib>

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "focus_rect.h"
#include "modifier_keys.h"

namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CWebLinkCtrl::CWebLinkCtrl(QWidget* parent)
    : QWidget(parent),
      m_crBackground(palette().color(QPalette::Active, QPalette::Button)),
      m_crLink(palette().color(QPalette::Active, QPalette::Highlight)),
      m_crDisabled(palette().color(QPalette::Disabled, QPalette::WindowText)),
      m_crVisited(QColor::fromRgb(kVisitedColour)),
      m_crHover(palette().color(QPalette::Active, QPalette::Link)) {
    m_dwFlags = WLF_HOTTRACK | WLF_TOOLTIP;
    InitLinkCtrl();
}

void CWebLinkCtrl::InitLinkCtrl() {
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Painting fills every pixel, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMilliseconds);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        NoteMessage();
        NotifyParent(WLN_MOUSEHOVER, 0);
    });
    const std::string& tip = !m_strToolTip.empty() ? m_strToolTip : !m_strURL.empty() ? m_strURL : m_strText;
    setToolTip(ToQString(tip));
}

void CWebLinkCtrl::SetLinkURL(const std::string& url) {
    m_strURL = url;
    m_dwFlags |= WLF_HASURL;
    repaint();
}

void CWebLinkCtrl::SetLinkText(const std::string& text) {
    m_strText = text;
    updateGeometry();
    repaint();
}

void CWebLinkCtrl::SetToolTipText(const std::string& text) {
    m_strToolTip = text;
    setToolTip(ToQString(text));
}

void CWebLinkCtrl::SetLinkOpener(LinkOpener* opener) { m_pOpener = opener; }

void CWebLinkCtrl::SetDragStarter(LinkDragStarter* starter) { m_pDragStarter = starter; }

const std::string& CWebLinkCtrl::AddressOrText() const { return m_strURL.empty() ? m_strText : m_strURL; }

void CWebLinkCtrl::OpenLink() {
    if (NotifyParent(WLN_OPEN, 1) == 0) return;
    // A failed opening counts as a visit too.
    m_dwFlags |= WLF_VISITED;
    const QUrl url = WebAddressToOpen(AddressOrText());
    if (url.isEmpty()) {
        m_dwLastError = kLinkNotWebAddress;
        return;
    }
    LinkOpener& opener = m_pOpener ? *m_pOpener : m_desktopOpener;
    m_dwLastError = opener.OpenUrl(url) ? kLinkOpened : kLinkNotAccepted;
}

std::int32_t CWebLinkCtrl::NotifyParent(int code, std::int32_t value) {
    if (!parentWidget()) return 0;
    NMWEBLINK record;
    record.hdr.hwndFrom = this;
    record.hdr.idFrom = m_nID;
    record.hdr.code = code;
    record.lValue = value;
    record.nKeys = GetModifierKeys();
    record.pt = m_ptMessage;
    emit linkNotify(&record);
    return record.lValue;
}

std::uint32_t CWebLinkCtrl::GetModifierKeys() const { return lohmira::ui::ModifierMask(m_messageModifiers); }

void CWebLinkCtrl::NoteMessage(const QPoint& globalPos, Qt::KeyboardModifiers modifiers) {
    m_ptMessage = globalPos;
    m_messageModifiers = modifiers;
}

void CWebLinkCtrl::NoteMessage() { NoteMessage(QCursor::pos(), QGuiApplication::queryKeyboardModifiers()); }

int CWebLinkCtrl::EdgeWidth() const {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return frame > 0 ? frame : 2;
}

QRect CWebLinkCtrl::TextRect(const QSize& textSize) const {
    const int ex = EdgeWidth();
    const int ey = ex;
    return QRect(QPoint(ex - ex / 2, ey - ey / 2),
                 QPoint(textSize.width() + 2 * ex + ex / 2 - 1, textSize.height() + 2 * ey + ey / 2 - 1));
}

QSize CWebLinkCtrl::sizeHint() const {
    const QFontMetrics metrics(font());
    const QRect text = TextRect(QSize(metrics.horizontalAdvance(ToQString(m_strText)), metrics.height()));
    return QSize(text.right() + 1, text.bottom() + 1);
}

bool CWebLinkCtrl::event(QEvent* event) {
    // The tooltip shows only while it is switched on.
    if (event->type() == QEvent::ToolTip && !(m_dwFlags & WLF_TOOLTIP)) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void CWebLinkCtrl::paintEvent(QPaintEvent*) {
    if (!m_fontNormal) m_fontNormal = font();
    if (!m_fontUnderline) {
        QFont underlined = font();
        underlined.setUnderline(true);
        m_fontUnderline = underlined;
    }
    const int ex = EdgeWidth();
    const int ey = ex;

    QColor colour = !isEnabled() ? m_crDisabled : (m_dwFlags & WLF_VISITED) ? m_crVisited : m_crLink;
    // Underlined at rest and under the pointer; plain only when the pointer has
    // just left and the leave has not arrived yet.
    const QFont* textFont = &*m_fontUnderline;
    if ((m_dwFlags & WLF_HOTTRACK) && (m_dwFlags & WLF_INSIDE)) {
        if (m_ptPointer && rect().contains(*m_ptPointer)) {
            colour = m_crHover;
        } else {
            textFont = &*m_fontNormal;
        }
    }

    const QString text = ToQString(m_strText);
    const QFontMetrics metrics(*textFont);
    m_rcText = TextRect(QSize(metrics.horizontalAdvance(text), metrics.height()));

    QPainter painter(this);
    painter.fillRect(rect(), m_crBackground);
    painter.setFont(*textFont);
    painter.setPen(colour);
    painter.drawText(QPoint(ex, ey + metrics.ascent()), text);

    if (hasFocus()) DrawFocusRect(painter, m_rcText, palette().color(QPalette::WindowText));
}

void CWebLinkCtrl::mousePressEvent(QMouseEvent* event) {
    NoteMessage(event->globalPosition().toPoint(), event->modifiers());
    if (!isEnabled()) return;
    const QPoint at = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        const std::uint32_t armBits = button == Qt::RightButton ? (WLF_ARMED | WLF_RDRAG) : WLF_ARMED;
        if (m_rcText.contains(at)) {
            m_ptDragStart = at;
            m_dwFlags |= armBits;
        } else {
            m_dwFlags &= ~armBits;
        }
        m_dwFlags |= WLF_PRESSED;
    }
    // The toolkit keeps sending the pointer's events here until the button is released.
    if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
        setFocus(Qt::MouseFocusReason);
    }
}

void CWebLinkCtrl::mouseReleaseEvent(QMouseEvent* event) {
    NoteMessage(event->globalPosition().toPoint(), event->modifiers());
    if (!isEnabled()) return;
    switch (event->button()) {
    case Qt::LeftButton:
        if ((m_dwFlags & WLF_PRESSED) && rect().contains(event->position().toPoint())) OpenLink();
        // The next movement counts as entering again.
        m_dwFlags &= ~(WLF_PRESSED | WLF_ARMED | WLF_INSIDE);
        break;
    case Qt::RightButton:
        if (m_dwFlags & WLF_DBLCLK) {
            m_dwFlags &= ~WLF_DBLCLK;
        } else {
            NotifyParent(NM_RCLICK, 0);
        }
        m_dwFlags &= ~(WLF_PRESSED | WLF_ARMED | WLF_RDRAG);
        break;
    case Qt::MiddleButton:
        if (m_dwFlags & WLF_DBLCLK) {
            m_dwFlags &= ~WLF_DBLCLK;
        } else {
            NotifyParent(WLN_MCLICK, 0);
        }
        break;
    default: break;
    }
}

// The toolkit delivers the second press of a double-click as a press and then as
// a double-click. The double-click takes that press back: it reports, and the
// release that follows it neither opens nor drags.
void CWebLinkCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    NoteMessage(event->globalPosition().toPoint(), event->modifiers());
    if (!isEnabled()) return;
    switch (event->button()) {
    case Qt::LeftButton:
        m_dwFlags &= ~(WLF_PRESSED | WLF_ARMED);
        NotifyParent(NM_DBLCLK, 0);
        break;
    case Qt::RightButton:
        m_dwFlags &= ~(WLF_PRESSED | WLF_ARMED | WLF_RDRAG);
        NotifyParent(NM_RDBLCLK, 0);
        m_dwFlags |= WLF_DBLCLK;
        break;
    case Qt::MiddleButton:
        NotifyParent(WLN_MDBLCLK, 0);
        m_dwFlags |= WLF_DBLCLK;
        break;
    default: break;
    }
}

void CWebLinkCtrl::mouseMoveEvent(QMouseEvent* event) {
    NoteMessage(event->globalPosition().toPoint(), event->modifiers());
    if (!isEnabled()) return;
    const QPoint at = event->position().toPoint();
    m_ptPointer = at;
    if (!(m_dwFlags & WLF_INSIDE)) {
        m_bLeaveTracked = true;
        m_dwFlags |= WLF_INSIDE;
        m_hoverTimer.start();
        NotifyParent(WLN_MOUSEENTER, 0);
    } else if (m_hoverTimer.isActive()) {
        m_hoverTimer.start();  // hovering means resting: a movement starts the wait anew
    }
    if (m_dwFlags & WLF_INSIDE) repaint();

    if (m_dwFlags & WLF_ARMED) {
        const int distance = QApplication::startDragDistance();
        if (std::abs(at.x() - m_ptDragStart.x()) >= distance ||
            std::abs(at.y() - m_ptDragStart.y()) >= distance) {
            BeginDrag(at);
        }
    }
}

void CWebLinkCtrl::BeginDrag(const QPoint&) {
    const bool right = (m_dwFlags & WLF_RDRAG) != 0;
    if (NotifyParent(right ? WLN_BEGINRDRAG : WLN_BEGINDRAG, 1) == 0) {
        m_dwFlags &= ~(WLF_ARMED | WLF_RDRAG);
        return;
    }
    LinkDragStarter& starter = m_pDragStarter ? *m_pDragStarter : m_desktopDragStarter;
    if (right) {
        // The parent gives a right drag its meaning; the link offers no data.
        const Qt::DropAction action = starter.StartDrag(this, std::make_unique<QMimeData>(),
                                                        Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        NoteMessage();
        NotifyParent(WLN_ENDRDRAG, static_cast<std::int32_t>(action));
    } else {
        const Qt::DropAction action =
            starter.StartDrag(this, MakeLinkDragData(AddressOrText()), Qt::LinkAction);
        NoteMessage();
        NotifyParent(WLN_ENDDRAG, static_cast<std::int32_t>(action));
    }
    m_dwFlags &= ~(WLF_PRESSED | WLF_ARMED | WLF_INSIDE | WLF_RDRAG);
}

void CWebLinkCtrl::StopTracking() {
    m_bLeaveTracked = false;
    m_hoverTimer.stop();
}

void CWebLinkCtrl::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!m_bLeaveTracked) return;
    NoteMessage();
    StopTracking();
    m_dwFlags &= ~WLF_INSIDE;
    m_ptPointer.reset();
    NotifyParent(WLN_MOUSELEAVE, 0);
    repaint();
}

void CWebLinkCtrl::keyPressEvent(QKeyEvent* event) {
    NoteMessage(QCursor::pos(), event->modifiers());
    if (!isEnabled()) return;
    // Space opens the focused link, as it presses a focused button. Enter and
    // Escape, like every other key, belong to the dialog around the link: its
    // default button and its closing.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (hasFocus()) OpenLink();
        return;
    }
    event->ignore();
}

void CWebLinkCtrl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    NoteMessage();
    update();  // the focus rectangle
    NotifyParent(NM_SETFOCUS, 0);
}

void CWebLinkCtrl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    NoteMessage();
    if (m_dwFlags & WLF_INSIDE) {
        StopTracking();
        m_dwFlags &= ~(WLF_PRESSED | WLF_ARMED | WLF_INSIDE);
        repaint();
    } else {
        update();  // the focus rectangle
    }
    NotifyParent(NM_KILLFOCUS, 0);
}

void CWebLinkCtrl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) repaint();
}
