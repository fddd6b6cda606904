#pragma once

// A dialog stand-in with one link on it that records what the link reports and
// would open or drag, and answers the link's questions as a test tells it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "web_link_ctrl.h"

class RecordingOpener : public LinkOpener {
public:
    bool OpenUrl(const QUrl& url) override {
        opened.push_back(url);
        return accept;
    }
    std::vector<QUrl> opened;
    bool accept = true;
};

class RecordingDragStarter : public LinkDragStarter {
public:
    Qt::DropAction StartDrag(QWidget*, std::unique_ptr<QMimeData> data, Qt::DropActions actions) override {
        offered.push_back(std::move(data));
        offeredActions.push_back(actions);
        return result;
    }
    std::vector<std::unique_ptr<QMimeData>> offered;
    std::vector<Qt::DropActions> offeredActions;
    Qt::DropAction result = Qt::LinkAction;
};

// Pointer events as the window system delivers them to a widget. (QTest's own
// double-click sends the double-click event alone, and its moves without a button
// only move the cursor.)
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void SendMove(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void SendLeave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// The second press of a double-click arrives as a press and then as a double-click.
inline void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
    SendMouse(widget, QEvent::MouseButtonDblClick, at, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

class LinkHost {
public:
    static constexpr int kLinkId = 1001;

    LinkHost() : link(new CWebLinkCtrl(&dialog)) {
        dialog.resize(400, 120);
        link->setGeometry(20, 20, 300, 40);
        link->SetDlgCtrlID(kLinkId);
        link->SetLinkOpener(&opener);
        link->SetDragStarter(&dragger);
        link->SetLinkText("Lohmira im Netz");
        link->SetLinkURL("https://www.lohmira.example/");
        QObject::connect(link, &CWebLinkCtrl::linkNotify, [this](NMWEBLINK* record) {
            records.push_back(*record);
            if (auto answer = answers.find(record->hdr.code); answer != answers.end()) {
                record->lValue = answer->second;
            }
        });
    }

    // The link reports losing the focus while the dialog closes: let it go before
    // the records do.
    ~LinkHost() { delete link; }

    // Shows the dialog and waits until it can take the focus.
    bool Show() {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }

    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const NMWEBLINK& record : records) codes.push_back(record.hdr.code);
        return codes;
    }

    // The codes reported, without the focus, pointer-movement and hover ones.
    std::vector<int> ClickCodes() const {
        std::vector<int> codes;
        for (int code : Codes()) {
            if (code != NM_SETFOCUS && code != NM_KILLFOCUS && code != WLN_MOUSEENTER &&
                code != WLN_MOUSELEAVE && code != WLN_MOUSEHOVER) {
                codes.push_back(code);
            }
        }
        return codes;
    }

    // A point on the link's text, and one on the link beside its text.
    QPoint OnText() {
        link->grab();  // the text rectangle is known after a paint
        return link->m_rcText.center();
    }
    QPoint BesideText() { return QPoint(link->width() - 5, link->height() / 2); }

    QWidget dialog;
    CWebLinkCtrl* link;
    RecordingOpener opener;
    RecordingDragStarter dragger;
    std::vector<NMWEBLINK> records;
    std::map<int, std::int32_t> answers;
};
