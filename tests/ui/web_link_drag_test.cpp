/*
 * Checks how a CWebLinkCtrl offers itself for dragging. MakeLinkDragData builds the mime data from
 * an address: the bytes are cut to at most 4096 at a whole UTF-8 sequence and stored with a
 * trailing NUL under kUrlFormatName. The drag tests press and move the mouse on a LinkHost, then
 * read what its recording dragger was offered, with which actions, and which begin and end
 * notifications the parent received. The parent's answers map can refuse a drag, and the release
 * after a refusal still opens the link.
 */
#include <QTest>

#include "link_host.h"

class WebLinkDragTest : public QObject {
    Q_OBJECT

private slots:
    // The dragged address: at most 4096 bytes, never half a character, with a NUL.
    void dragged_bytes_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("offered");
        const QByteArray prefix = "https://www.lohmira.example/";
        // full is exactly 4096 bytes whatever the prefix's length, which is the limit the rows
        // probe.
        const QByteArray full = prefix + QByteArray(4096 - prefix.size(), 'a');
        QTest::newRow("short") << prefix << prefix;
        QTest::newRow("exactly 4096 bytes") << full << full;
        QTest::newRow("longer, cut at 4096") << full + "bcd" << full;
        // 4095 bytes plus a two-byte sequence reach byte 4097, so the whole sequence is dropped
        // rather than split, leaving 4095 bytes.
        QTest::newRow("two-byte letter across the cut") << full.left(4095) + "\xC3\xA4x" << full.left(4095);
        // 4093 plus three bytes end exactly at 4096 and are kept; only the x beyond the limit is
        // cut.
        QTest::newRow("three-byte sign ending at the cut")
            << full.left(4093) + "\xE2\x82\xAC" + "x" << full.left(4093) + "\xE2\x82\xAC";
        // 4094 plus four bytes would end at 4098, so all four are dropped, leaving 4094 bytes.
        QTest::newRow("four-byte sign across the cut")
            << full.left(4094) + "\xF0\x9F\x98\x80" << full.left(4094);
    }
    void dragged_bytes() {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, offered);
        const auto data = MakeLinkDragData(std::string_view(address.constData(), address.size()));
        // Only the kUrlFormatName data carries the NUL; the text and the URL list hold the bytes
        // without it.
        QCOMPARE(data->data(kUrlFormatName), offered + QByteArray(1, '\0'));
        QCOMPARE(data->text(), QString::fromUtf8(offered));
        QCOMPARE(data->urls(), QList<QUrl>{QUrl(QString::fromUtf8(offered))});
    }

    // A left drag from the text offers the address for linking and reports the
    // drop's action; without an address it offers the text.
    void left_drag_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("offered");
        QTest::newRow("address") << "https://www.lohmira.example/"
                                 << "https://www.lohmira.example/";
        QTest::newRow("empty address gives the text") << ""
                                                      << "Lohmira im Netz";
    }
    void left_drag() {
        QFETCH(QString, url);
        QFETCH(QString, offered);
        LinkHost host;
        QVERIFY(host.Show());
        host.link->SetLinkURL(url.toStdString());
        const QPoint start = host.OnText();
        const int distance = QApplication::startDragDistance();
        SendMouse(host.link, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // (d-1, d-1) stays below the drag distance on each axis and starts no drag, even though
        // its Manhattan length is larger for any distance above 2; (0, d) then reaches the
        // distance on one axis and does start a drag.
        SendMove(host.link, start + QPoint(distance - 1, distance - 1), Qt::LeftButton);
        QVERIFY(host.dragger.offered.empty());
        SendMove(host.link, start + QPoint(0, distance), Qt::LeftButton);
        QCOMPARE(host.dragger.offered.size(), size_t{1});
        QCOMPARE(host.dragger.offered[0]->text(), offered);
        // A left drag allows only linking.
        QCOMPARE(host.dragger.offeredActions[0], Qt::DropActions(Qt::LinkAction));
        QCOMPARE(host.ClickCodes(), (std::vector<int>{WLN_BEGINDRAG, WLN_ENDDRAG}));
        // The end record's value carries the drop's action.
        QCOMPARE(host.records.back().lValue, std::int32_t(Qt::LinkAction));
        // The drag took the release: nothing opens.
        SendMouse(host.link, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
        QVERIFY(host.opener.opened.empty());
    }

    void right_drag_offers_no_data() {
        LinkHost host;
        QVERIFY(host.Show());
        // The dragger's result is set to MoveAction so the end record can be checked against it.
        host.dragger.result = Qt::MoveAction;
        const QPoint start = host.OnText();
        SendMouse(host.link, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
        SendMove(host.link, start + QPoint(QApplication::startDragDistance(), 0), Qt::RightButton);
        QCOMPARE(host.dragger.offered.size(), size_t{1});
        // A right drag offers empty data but allows copy, move and link.
        QVERIFY(host.dragger.offered[0]->formats().isEmpty());
        QCOMPARE(host.dragger.offeredActions[0], Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        QCOMPARE(host.ClickCodes(), (std::vector<int>{WLN_BEGINRDRAG, WLN_ENDRDRAG}));
        QCOMPARE(host.records.back().lValue, std::int32_t(Qt::MoveAction));
    }

    // A press beside the text, or a drag the parent refuses, drags nothing; the
    // refused press still opens on release.
    void no_drag_data() {
        QTest::addColumn<bool>("onText");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<std::vector<int>>("codes");
        QTest::newRow("pressed beside the text") << false << false << std::vector<int>{WLN_OPEN};
        // The parent answers WLN_BEGINDRAG with 0, so the moves drag nothing and the release still
        // opens.
        QTest::newRow("refused") << true << true << std::vector<int>{WLN_BEGINDRAG, WLN_OPEN};
    }
    void no_drag() {
        QFETCH(bool, onText);
        QFETCH(bool, refused);
        QFETCH(std::vector<int>, codes);
        LinkHost host;
        QVERIFY(host.Show());
        if (refused) host.answers[WLN_BEGINDRAG] = 0;
        // A point 40 pixels left of BesideText is still on the link, since the release there
        // opens, but it is off the text.
        const QPoint start = onText ? host.OnText() : host.BesideText() - QPoint(40, 0);
        SendMouse(host.link, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // These moves take the pointer far to the left, yet neither row starts a drag.
        SendMove(host.link, start + QPoint(-30, 0), Qt::LeftButton);
        SendMove(host.link, start + QPoint(-35, 0), Qt::LeftButton);
        // The release comes back to the press point, so press and release both lie on the link and
        // it opens.
        SendMouse(host.link, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
        QVERIFY(host.dragger.offered.empty());
        QCOMPARE(host.ClickCodes(), codes);
        QCOMPARE(host.opener.opened.size(), size_t{1});
    }
};

QTEST_MAIN(WebLinkDragTest)
#include "web_link_drag_test.moc"
