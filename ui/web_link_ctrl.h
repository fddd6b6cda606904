#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "link_drag.h"
#include "link_opener.h"
#include "web_link_notify.h"

// State and option bits of a link (m_dwFlags).
inline constexpr std::uint32_t WLF_HOTTRACK = 1u << 0;  // change font and colour under the pointer
inline constexpr std::uint32_t WLF_VISITED = 1u << 2;   // the link was opened at least once
inline constexpr std::uint32_t WLF_TOOLTIP = 1u << 4;   // the tooltip is active
inline constexpr std::uint32_t WLF_RDRAG = 1u << 24;    // the armed drag belongs to the right button
inline constexpr std::uint32_t WLF_DBLCLK =
    1u << 25;  // a middle/right double-click was reported; its release reports nothing
inline constexpr std::uint32_t WLF_HASURL = 1u << 28;  // a web address has been set
inline constexpr std::uint32_t WLF_INSIDE = 1u << 29;  // the pointer is over the link
inline constexpr std::uint32_t WLF_ARMED =
    1u << 30;  // a button was pressed on the text; moving far enough drags
inline constexpr std::uint32_t WLF_PRESSED = 1u << 31;  // a left or right button was pressed on the link

// Outcomes of the last opening (m_dwLastError).
inline constexpr std::uint32_t kLinkOpened = 0;
inline constexpr std::uint32_t kLinkNotWebAddress = 1;  // not an http or https address: refused
inline constexpr std::uint32_t kLinkNotAccepted = 2;    // the desktop did not take the address

// A line of text shown as a web link: underlined, coloured by its state, opened
// by a click or by Space, dragged into other programs as its address. It reports
// mouse, focus and drag events to its parent through linkNotify, which the parent
// answers at once; the parent may cancel an opening or refuse a drag that way.
class CWebLinkCtrl : public QWidget {
    Q_OBJECT

public:
    // Visited links are drawn in purple.
    static constexpr QRgb kVisitedColour = qRgb(128, 0, 128);
    // How long the pointer must rest on the link before it counts as hovering.
    static constexpr int kHoverMilliseconds = 400;

    explicit CWebLinkCtrl(QWidget* parent = nullptr);

    // Texts are UTF-8.
    void SetLinkURL(const std::string& url);
    void SetLinkText(const std::string& text);
    void SetToolTipText(const std::string& text);

    // Asks the parent, marks the link visited and hands the address (or, without
    // one, the shown text) to the opener; only http and https addresses are opened.
    void OpenLink();

    // The size that shows the whole text with the focus rectangle around it.
    QSize sizeHint() const override;

    // Sends one notification to the parent and returns its answer; 0 without a parent.
    std::int32_t NotifyParent(int code, std::int32_t value);

    // The modifier keys held down at the moment, as a mask (modifier_keys.h).
    std::uint32_t GetModifierKeys() const;

    // The identifier that notifications carry, as the dialog numbers its controls.
    void SetDlgCtrlID(int id) { m_nID = id; }
    int GetDlgCtrlID() const { return m_nID; }

    // Seams for opening and dragging; null restores the desktop's. Not owned.
    void SetLinkOpener(LinkOpener* opener);
    void SetDragStarter(LinkDragStarter* starter);

    std::string m_strURL;
    std::string m_strText;
    std::string m_strToolTip;
    QPoint m_ptDragStart;  // where the last press on the text happened
    std::uint32_t m_dwLastError = kLinkOpened;
    std::uint32_t m_dwFlags = 0;
    QRect m_rcText;  // around the text; the focus rectangle and where a drag can start

    QColor m_crBackground;
    QColor m_crLink;
    QColor m_crDisabled;
    QColor m_crVisited;
    QColor m_crHover;

    // Made from the widget's font at the first paint and kept.
    std::optional<QFont> m_fontNormal;
    std::optional<QFont> m_fontUnderline;

signals:
    // Delivered synchronously; the receiver may change record->lValue. The link also
    // reports losing the focus while its window is being destroyed, so a receiver
    // disconnects (or deletes the link) before its own members go.
    void linkNotify(NMWEBLINK* record);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitLinkCtrl();
    void NoteMessage(const QPoint& globalPos, Qt::KeyboardModifiers modifiers);
    void NoteMessage();
    int EdgeWidth() const;
    // Around a text of this size: from (ex, ey) to (w + 2 ex, h + 2 ey), edges
    // exclusive, grown by half an edge on every side.
    QRect TextRect(const QSize& textSize) const;
    void BeginDrag(const QPoint& at);
    void StopTracking();
    const std::string& AddressOrText() const;

    int m_nID = 0;
    LinkOpener* m_pOpener = nullptr;
    LinkDragStarter* m_pDragStarter = nullptr;
    DesktopLinkOpener m_desktopOpener;
    DesktopLinkDragStarter m_desktopDragStarter;

    // The pointer and keys of the event being handled, as notifications report them.
    QPoint m_ptMessage;
    Qt::KeyboardModifiers m_messageModifiers;
    // Where the pointer was last seen over the link, in widget coordinates.
    std::optional<QPoint> m_ptPointer;
    bool m_bLeaveTracked = false;
    QTimer m_hoverTimer;
};
