#include <QImage>
#include <QStyle>
#include <QTest>

#include "link_host.h"

namespace {

// Whether any pixel of the link's picture has exactly this colour.
bool Shows(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
        }
    }
    return false;
}

// Pixels along the top edge of the text rectangle that differ from the background.
int MarkedOnTopEdge(const CWebLinkCtrl& link, const QImage& image) {
    int marked = 0;
    const QRect edge = link.m_rcText;
    for (int x = edge.left(); x <= edge.right(); ++x) {
        if (image.pixelColor(x, edge.top()).rgb() != link.m_crBackground.rgb()) ++marked;
    }
    return marked;
}

enum class State { Rest, Visited, Hover, VisitedHover, Disabled, VisitedDisabled };

}  // namespace

Q_DECLARE_METATYPE(State)

class WebLinkPaintTest : public QObject {
    Q_OBJECT

private slots:
    void colours_come_from_the_palette() {
        CWebLinkCtrl link;
        QCOMPARE(link.m_crBackground, link.palette().color(QPalette::Button));
        QCOMPARE(link.m_crLink, link.palette().color(QPalette::Highlight));
        QCOMPARE(link.m_crDisabled, link.palette().color(QPalette::Disabled, QPalette::WindowText));
        QCOMPARE(link.m_crHover, link.palette().color(QPalette::Link));
        QCOMPARE(link.m_crVisited, QColor(128, 0, 128));
        QCOMPARE(link.m_dwFlags, WLF_HOTTRACK | WLF_TOOLTIP);
    }

    // The text's colour by the link's state; no other state's colour shows.
    void text_colour_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<QColor CWebLinkCtrl::*>("expected");
        QTest::newRow("at rest") << State::Rest << &CWebLinkCtrl::m_crLink;
        QTest::newRow("visited") << State::Visited << &CWebLinkCtrl::m_crVisited;
        QTest::newRow("under the pointer") << State::Hover << &CWebLinkCtrl::m_crHover;
        QTest::newRow("visited, under the pointer") << State::VisitedHover << &CWebLinkCtrl::m_crHover;
        QTest::newRow("disabled") << State::Disabled << &CWebLinkCtrl::m_crDisabled;
        QTest::newRow("visited, disabled") << State::VisitedDisabled << &CWebLinkCtrl::m_crDisabled;
    }
    void text_colour() {
        QFETCH(State, state);
        QFETCH(QColor CWebLinkCtrl::*, expected);
        LinkHost host;
        QVERIFY(host.Show());
        CWebLinkCtrl& link = *host.link;
        if (state == State::Visited || state == State::VisitedHover || state == State::VisitedDisabled) {
            QTest::mouseClick(&link, Qt::LeftButton, {}, host.OnText());
            QCOMPARE(host.opener.opened.size(), size_t{1});
        }
        if (state == State::Hover || state == State::VisitedHover) SendMove(&link, host.BesideText());
        if (state == State::Disabled || state == State::VisitedDisabled) link.setEnabled(false);

        const QImage image = link.grab().toImage();
        QVERIFY(Shows(image, link.*expected));
        for (QColor CWebLinkCtrl::*other : {&CWebLinkCtrl::m_crLink, &CWebLinkCtrl::m_crVisited,
                                            &CWebLinkCtrl::m_crHover, &CWebLinkCtrl::m_crDisabled}) {
            if (other != expected) QVERIFY2(!Shows(image, link.*other), "a colour of another state shows");
        }
        // The background fills the whole widget, also below and beside the text.
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), link.m_crBackground);
    }

    // The pointer has left but the leave has not arrived: the text loses its underline.
    void underline_only_at_rest_and_under_the_pointer() {
        LinkHost host;
        QVERIFY(host.Show());
        CWebLinkCtrl& link = *host.link;
        const QImage rest = link.grab().toImage();
        SendMove(&link, host.BesideText());
        SendMove(&link, QPoint(-5, -5));  // still tracked, but off the link
        const QImage plain = link.grab().toImage();
        QCOMPARE(Shows(plain, link.m_crLink), true);
        QVERIFY(rest != plain);
        SendLeave(&link);
        QCOMPARE(link.grab().toImage(), rest);
    }

    // The focus rectangle runs half an edge outside the text on the left and top
    // and one and a half edges on the right and bottom; it shows only with the focus.
    void focus_rectangle() {
        LinkHost host;
        QVERIFY(host.Show());
        CWebLinkCtrl& link = *host.link;
        link.setFocus();
        const QImage focused = link.grab().toImage();
        const int frame = link.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &link);
        const int edge = frame > 0 ? frame : 2;
        QFont underlined = link.font();
        underlined.setUnderline(true);
        const QFontMetrics metrics(underlined);
        const int w = metrics.horizontalAdvance("Lohmira im Netz");
        const int h = metrics.height();
        const int half = edge / 2;
        QCOMPARE(link.m_rcText.topLeft(), QPoint(edge - half, edge - half));
        // Right and bottom as the first pixels outside.
        QCOMPARE(link.m_rcText.right() + 1, w + 2 * edge + half);
        QCOMPARE(link.m_rcText.bottom() + 1, h + 2 * edge + half);
        QVERIFY(MarkedOnTopEdge(link, focused) > 0);

        link.clearFocus();
        QVERIFY(!link.hasFocus());
        QCOMPARE(MarkedOnTopEdge(link, link.grab().toImage()), 0);
    }

    // Text wider than the link is cut at its edge; the link keeps its size.
    void long_text_is_cut() {
        LinkHost host;
        host.link->SetLinkText(std::string(200, 'W'));
        const QSize size = host.link->size();
        const QImage image = host.link->grab().toImage();
        QCOMPARE(image.size(), size);
        QCOMPARE(host.link->size(), size);
        QVERIFY(host.link->m_rcText.width() > size.width());
    }
};

QTEST_MAIN(WebLinkPaintTest)
#include "web_link_paint_test.moc"
