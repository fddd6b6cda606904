/*
 * Drives a CWebLinkCtrl inside a LinkHost with synthetic mouse, key, focus and hover events, then
 * checks what reaches the host. It looks at the URLs the recording opener was asked to open, the
 * notification records the parent received, the drags offered to the dragger, and the link's flags
 * and last-error value. Each data-driven slot pairs with its _data function, whose rows QFETCH
 * reads back by column name. The host's answers map lets a test make the parent answer a
 * notification with 0, which the tests expect to cancel the action. Most tests call Show first so
 * that positions and focus act on a visible widget.
 */
#include <QTest>

#include "link_host.h"
#include "modifier_keys.h"

using Codes = std::vector<int>;
// Registers the vector as a metatype so a test column can hold it and QFETCH can read it back from
// the row's QVariant.
Q_DECLARE_METATYPE(Codes)

namespace {

// Where a press or release lands: on the drawn text, inside the link but off the text, or outside
// the widget.
enum class Spot { OnText, BesideText, OutsideLink };

QPoint PointAt(LinkHost& host, Spot spot) {
    switch (spot) {
    case Spot::OnText: return host.OnText();
    case Spot::BesideText: return host.BesideText();
    // Ten pixels left of and below the widget, so the point is outside it whatever its size.
    case Spot::OutsideLink: return QPoint(-10, host.link->height() + 10);
    }
    // Reached only for a value outside the three enumerators, and gives (0, 0).
    return {};
}

}  // namespace

// Sits at global scope, outside the anonymous namespace, as the metatype macro requires, so that
// Spot can fill test columns.
Q_DECLARE_METATYPE(Spot)

class WebLinkBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // A click opens when both press and release lie on the link, text or not.
    void click_data() {
        QTest::addColumn<Spot>("press");
        QTest::addColumn<Spot>("release");
        QTest::addColumn<int>("openings");
        QTest::newRow("on the text") << Spot::OnText << Spot::OnText << 1;
        QTest::newRow("beside the text") << Spot::BesideText << Spot::BesideText << 1;
        // The press and release decide the click: moving off the text while staying on the link
        // still opens.
        QTest::newRow("pressed on the text, released beside it") << Spot::OnText << Spot::BesideText << 1;
        // Releasing outside the link cancels the opening, wherever the press was.
        QTest::newRow("released outside the link") << Spot::BesideText << Spot::OutsideLink << 0;
        QTest::newRow("pressed on the text, released outside") << Spot::OnText << Spot::OutsideLink << 0;
    }
    void click() {
        QFETCH(Spot, press);
        QFETCH(Spot, release);
        QFETCH(int, openings);
        LinkHost host;
        QVERIFY(host.Show());
        const QPoint from = PointAt(host, press);
        const QPoint to = PointAt(host, release);
        // Press and release are sent separately so that they can land on different spots.
        QTest::mousePress(host.link, Qt::LeftButton, {}, from);
        QTest::mouseRelease(host.link, Qt::LeftButton, {}, to);
        QCOMPARE(int(host.opener.opened.size()), openings);
        // The press gives the link focus in every row, even in rows that open nothing.
        QCOMPARE(host.link->hasFocus(), true);
        if (openings) {
            QCOMPARE(host.opener.opened.front(), QUrl("https://www.lohmira.example/"));
            // kLinkOpened is only expected after an opening went through, so it is checked only
            // then.
            QCOMPARE(host.link->m_dwLastError, kLinkOpened);
        }
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("openings");
        // Enter belongs to the dialog around the link (its default button).
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << 0;
        // Space opens the focused link once, while both Enter keys are left to the dialog.
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, openings);
        LinkHost host;
        QVERIFY(host.Show());
        // Focus is checked before the key is sent, so a key that went elsewhere cannot pass as a
        // key the link ignored.
        host.link->setFocus();
        QVERIFY(host.link->hasFocus());
        QTest::keyClick(host.link, Qt::Key(key));
        QCOMPARE(int(host.opener.opened.size()), openings);
    }

    // Sequences of clicks and what they report, besides the opening.
    void buttons_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("openings");
        QTest::addColumn<Codes>("codes");
        // The second press of a left double-click opens nothing more: there is one WLN_OPEN,
        // followed by NM_DBLCLK.
        QTest::newRow("left double-click") << Qt::LeftButton << true << 1 << Codes{WLN_OPEN, NM_DBLCLK};
        // Right and middle buttons never open; a double-click adds its own code after the single
        // click's code.
        QTest::newRow("right click") << Qt::RightButton << false << 0 << Codes{NM_RCLICK};
        QTest::newRow("right double-click") << Qt::RightButton << true << 0 << Codes{NM_RCLICK, NM_RDBLCLK};
        QTest::newRow("middle click") << Qt::MiddleButton << false << 0 << Codes{WLN_MCLICK};
        QTest::newRow("middle double-click")
            << Qt::MiddleButton << true << 0 << Codes{WLN_MCLICK, WLN_MDBLCLK};
    }
    void buttons() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, doubleClick);
        QFETCH(int, openings);
        QFETCH(Codes, codes);
        LinkHost host;
        QVERIFY(host.Show());
        const QPoint at = host.OnText();
        if (doubleClick) {
            DoubleClick(host.link, button, at);
        } else {
            QTest::mouseClick(host.link, button, {}, at);
        }
        QCOMPARE(host.ClickCodes(), codes);
        QCOMPARE(int(host.opener.opened.size()), openings);
        // A following single click reports as a click again: no double-click is left pending.
        host.records.clear();
        // Waiting 1000 ms before this click keeps it from pairing with the earlier ones.
        QTest::mouseClick(host.link, button, {}, at, 1000);
        // Exactly one code means that no double-click code came along.
        QCOMPARE(host.ClickCodes().size(), size_t{1});
        // Moving afterwards without a button drags nothing.
        SendMove(host.link, at + QPoint(30, 5));
        QVERIFY(host.dragger.offered.empty());
    }

    void notification_record() {
        LinkHost host;
        QVERIFY(host.Show());
        const QPoint at = host.OnText();
        // A left click with Ctrl held still opens; the test then reads the WLN_OPEN record.
        QTest::mouseClick(host.link, Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(host.ClickCodes(), Codes{WLN_OPEN});
        // The comparison above already required WLN_OPEN among the codes, so this search finds a
        // record.
        const auto open = std::find_if(host.records.begin(), host.records.end(),
                                       [](const NMWEBLINK& r) { return r.hdr.code == WLN_OPEN; });
        // The record names the link and its id, holds the value 1, the key state as kEitherCtrl,
        // and the click point mapped to screen coordinates.
        QCOMPARE(open->hdr.hwndFrom, host.link);
        QCOMPARE(open->hdr.idFrom, LinkHost::kLinkId);
        QCOMPARE(open->lValue, 1);
        QCOMPARE(open->nKeys, lohmira::ui::kEitherCtrl);
        QCOMPARE(open->pt, host.link->mapToGlobal(at));
    }

    void open_answered_zero_is_cancelled() {
        LinkHost host;
        // The parent answers WLN_OPEN with 0, so nothing opens and the link stays unvisited; no
        // Show is needed because OpenLink is called directly.
        host.answers[WLN_OPEN] = 0;
        host.link->OpenLink();
        QVERIFY(host.opener.opened.empty());
        QVERIFY(!(host.link->m_dwFlags & WLF_VISITED));
    }

    // Without a parent no one can be asked, so nothing opens.
    void without_parent_nothing_opens() {
        RecordingOpener opener;
        CWebLinkCtrl link;
        link.SetLinkOpener(&opener);
        link.SetLinkURL("https://www.lohmira.example/");
        // With no parent, NotifyParent returns 0, the same answer as a refusal, so OpenLink never
        // reaches the opener.
        QCOMPARE(link.NotifyParent(WLN_OPEN, 1), 0);
        link.OpenLink();
        QVERIFY(opener.opened.empty());
        QVERIFY(!(link.m_dwFlags & WLF_VISITED));
    }

    // Only web addresses are handed on; whatever else the address (or, without
    // one, the text) holds is refused, and the attempt still counts as a visit.
    void addresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("desktopAccepts");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<uint>("lastError");
        // Each row gives the address, the text, the opener's answer, the URL expected at the
        // opener (empty for none) and the resulting last error.
        QTest::newRow("https") << "https://www.lohmira.example/rechner"
                               << "x" << true << "https://www.lohmira.example/rechner" << uint(kLinkOpened);
        // QUrl lowers the scheme and the host, so the URL handed on matches the lowercase form.
        QTest::newRow("http in capitals") << "HTTP://Partner.Example/"
                                          << "x" << true << "http://partner.example/" << uint(kLinkOpened);
        // With an empty address, the text is taken as the address.
        QTest::newRow("empty address opens the text")
            << ""
            << "https://text.example/" << true << "https://text.example/" << uint(kLinkOpened);
        // The address passes the check, but the opener refuses it, so the last error is
        // kLinkNotAccepted.
        QTest::newRow("desktop refuses")
            << "https://www.lohmira.example/"
            << "x" << false << "https://www.lohmira.example/" << uint(kLinkNotAccepted);
        // Schemes other than http and https, a bare path, an address without a host and an empty
        // address and text all end with kLinkNotWebAddress before the opener is asked.
        QTest::newRow("file") << "file:///etc/passwd"
                              << "x" << true << "" << uint(kLinkNotWebAddress);
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "x" << true << "" << uint(kLinkNotWebAddress);
        QTest::newRow("program path") << "/usr/bin/xterm"
                                      << "x" << true << "" << uint(kLinkNotWebAddress);
        QTest::newRow("ftp") << "ftp://files.example/"
                             << "x" << true << "" << uint(kLinkNotWebAddress);
        QTest::newRow("no host") << "http://"
                                 << "x" << true << "" << uint(kLinkNotWebAddress);
        QTest::newRow("empty address and text") << ""
                                                << "" << true << "" << uint(kLinkNotWebAddress);
    }
    void addresses() {
        QFETCH(QString, url);
        QFETCH(QString, text);
        QFETCH(bool, desktopAccepts);
        QFETCH(QString, opened);
        QFETCH(uint, lastError);
        LinkHost host;
        // accept sets the recording opener's answer; the opener records the URL either way, which
        // is why the refusing row still expects one entry.
        host.opener.accept = desktopAccepts;
        host.link->SetLinkURL(url.toStdString());
        host.link->SetLinkText(text.toStdString());
        host.link->OpenLink();
        QCOMPARE(host.opener.opened.size(), size_t(opened.isEmpty() ? 0 : 1));
        if (!opened.isEmpty()) QCOMPARE(host.opener.opened.front(), QUrl(opened));
        QCOMPARE(host.link->m_dwLastError, lastError);
        // Every row, refused or not, marks the link as visited.
        QVERIFY(host.link->m_dwFlags & WLF_VISITED);
    }

    void entering_hovering_leaving() {
        LinkHost host;
        QVERIFY(host.Show());
        host.records.clear();
        // Two moves inside give a single WLN_MOUSEENTER, because the second move belongs to the
        // same visit.
        SendMove(host.link, QPoint(5, 5));
        SendMove(host.link, QPoint(8, 6));
        QCOMPARE(host.Codes(), Codes{WLN_MOUSEENTER});
        QVERIFY(host.link->m_dwFlags & WLF_INSIDE);
        // QTRY_COMPARE keeps polling until the hover timer has fired and WLN_MOUSEHOVER has
        // arrived.
        QTRY_COMPARE(host.Codes(), (Codes{WLN_MOUSEENTER, WLN_MOUSEHOVER}));
        // Resting again reports no second hover within the same visit.
        SendMove(host.link, QPoint(9, 6));
        // Twice the hover time passes without a second hover code.
        QTest::qWait(2 * CWebLinkCtrl::kHoverMilliseconds);
        SendLeave(host.link);
        QCOMPARE(host.Codes(), (Codes{WLN_MOUSEENTER, WLN_MOUSEHOVER, WLN_MOUSELEAVE}));
        QVERIFY(!(host.link->m_dwFlags & WLF_INSIDE));
        // Coming back is a new visit.
        SendMove(host.link, QPoint(5, 5));
        // After the leave, the next move inside reports WLN_MOUSEENTER again.
        QCOMPARE(host.Codes().back(), WLN_MOUSEENTER);
    }

    void focus_is_reported() {
        LinkHost host;
        QVERIFY(host.Show());
        host.link->setFocus();
        // Moving focus to the dialog takes it from the link, which reports NM_KILLFOCUS after its
        // NM_SETFOCUS.
        host.dialog.setFocus();
        QCOMPARE(host.Codes(), (Codes{NM_SETFOCUS, NM_KILLFOCUS}));
    }

    void hand_cursor_and_tooltip() {
        LinkHost host;
        host.link->SetToolTipText("Zur Startseite");
        // The hand cursor and the tooltip are in place without the link being shown.
        QCOMPARE(host.link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(host.link->toolTip(), QString("Zur Startseite"));
    }

    // A disabled link neither opens nor reports clicks, keys or movement.
    void disabled_is_silent() {
        LinkHost host;
        QVERIFY(host.Show());
        // The link gets focus before it is disabled, so the Space key below goes to a link that
        // held focus.
        host.link->setFocus();
        host.link->setEnabled(false);
        host.records.clear();
        const QPoint at = host.OnText();
        QTest::mouseClick(host.link, Qt::LeftButton, {}, at);
        DoubleClick(host.link, Qt::RightButton, at);
        DoubleClick(host.link, Qt::MiddleButton, at);
        SendMove(host.link, at + QPoint(20, 0));
        SendLeave(host.link);
        QTest::keyClick(host.link, Qt::Key_Space);
        QVERIFY(host.opener.opened.empty());
        QCOMPARE(host.ClickCodes(), Codes{});
        // None of the presses or moves leaves WLF_INSIDE or WLF_PRESSED set.
        QVERIFY(!(host.link->m_dwFlags & (WLF_INSIDE | WLF_PRESSED)));
    }
};

// QTEST_MAIN supplies main, and the moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(WebLinkBehaviourTest)
#include "web_link_behaviour_test.moc"
