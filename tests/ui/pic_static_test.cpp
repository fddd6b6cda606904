#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "dib_header.h"
#include "jpeg_dib.h"
#include "pic_static.h"

namespace {

constexpr QRgb kTopLeft = qRgb(200, 30, 30);
constexpr QRgb kTopRight = qRgb(30, 200, 30);
constexpr QRgb kBottomLeft = qRgb(30, 30, 200);
constexpr QRgb kBottomRight = qRgb(220, 220, 20);

// A 24-bit bitmap in four coloured quarters, so that each corner of the strip's
// picture tells which corner of the bitmap landed there.
MemoryBlock QuarteredBlock(int width, int height) {
    BitmapInfoHeader header;
    header.width = width;
    header.height = height;
    header.bitCount = 24;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    MemoryBlock block = MemoryBlock::Allocate(kInfoHeaderSize + rowBytes * static_cast<std::size_t>(height));
    WriteInfoHeader(block.Data(), header);
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;  // rows are stored bottom-up
        std::uint8_t* out = block.Data() + kInfoHeaderSize + rowBytes * static_cast<std::size_t>(row);
        for (int x = 0; x < width; ++x) {
            const bool top = y < height / 2;
            const bool left = x < width / 2;
            const QRgb colour = top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
            out[3 * x] = static_cast<std::uint8_t>(qBlue(colour));
            out[3 * x + 1] = static_cast<std::uint8_t>(qGreen(colour));
            out[3 * x + 2] = static_cast<std::uint8_t>(qRed(colour));
        }
    }
    return block;
}

// Counts how often bitmaps are destroyed.
int g_freedDibs = 0;
class CountedDib : public _TDIB {
public:
    explicit CountedDib(MemoryBlock block) : _TDIB(std::move(block)) {}
    ~CountedDib() override { ++g_freedDibs; }
};

}  // namespace

class PicStaticTest : public QObject {
    Q_OBJECT

private slots:
    // Without a bitmap the strip is drawn exactly as a plain sunken label.
    void without_bitmap_looks_like_a_label() {
        CPicStatic strip;
        QLabel label("Static");
        label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label.setLineWidth(2);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        strip.resize(83, 554);
        label.resize(83, 554);
        QCOMPARE(strip.text(), QString("Static"));
        QCOMPARE(strip.grab().toImage(), label.grab().toImage());
        QCOMPARE(strip.m_strLink, std::string("https://www.fiskalo.example/"));
        QVERIFY(strip.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // Whatever the bitmap's size and the strip's, the picture covers exactly
    // 79 x 550 pixels of the client area.
    void bitmap_fills_the_picture_area_data() {
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<QSize>("strip");
        QTest::newRow("twice the area") << QSize(158, 1100) << QSize(100, 600);
        QTest::newRow("the area itself") << QSize(79, 550) << QSize(100, 600);
        QTest::newRow("tiny") << QSize(2, 2) << QSize(100, 600);
        QTest::newRow("strip of the dialog's size") << QSize(158, 1100) << QSize(83, 554);
    }
    void bitmap_fills_the_picture_area() {
        QFETCH(QSize, bitmap);
        QFETCH(QSize, strip);
        CPicStatic pic;
        pic.resize(strip);
        pic.SetDib(std::make_unique<_TDIB>(QuarteredBlock(bitmap.width(), bitmap.height())));
        QVERIFY(!pic.m_pDib->IsEmpty());
        const QImage image = pic.grab().toImage();
        const int f = CPicStatic::kFrameWidth;
        const int right = f + CPicStatic::kPictureWidth - 1;
        const int bottom = f + CPicStatic::kPictureHeight - 1;
        QCOMPARE(image.pixel(f, f), kTopLeft);
        QCOMPARE(image.pixel(right, f), kTopRight);
        QCOMPARE(image.pixel(f, bottom), kBottomLeft);
        QCOMPARE(image.pixel(right, bottom), kBottomRight);
        // Just outside the picture: the frame, or the background where the strip is larger.
        const QList<QPoint> outside{
            {f - 1, f}, {f, f - 1}, {right + 1, f}, {f, bottom + 1}, {right + 1, bottom + 1}};
        for (const QPoint& p : outside) {
            if (!image.rect().contains(p)) continue;
            const QRgb pixel = image.pixel(p);
            QVERIFY2(pixel != kTopLeft && pixel != kTopRight && pixel != kBottomLeft && pixel != kBottomRight,
                     qPrintable(QString("the picture reaches %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // The shipped pictures (beside the test program) run on to the bottom edge
    // of the picture area: no band of another colour closes them off.
    void shipped_pictures_run_to_the_bottom_edge_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"berechnung1.dat", "berechnung13.dat", "banner-netto.jpg",
                                 "banner-fuenftel.jpg", "banner-tipps.jpg"}) {
            QTest::newRow(file) << QString(file);
        }
    }
    void shipped_pictures_run_to_the_bottom_edge() {
        QFETCH(QString, file);
        const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + "/" + file);
        CPicStatic strip;
        strip.resize(83, 554);
        strip.SetDib(std::make_unique<_TDIB>(LoadJpegDib(path.constData())));
        QVERIFY(!strip.m_pDib->IsEmpty());
        const QImage image = strip.grab().toImage();
        const int f = CPicStatic::kFrameWidth;
        // The last ten rows against the row above them, which holds no text.
        const int reference = f + CPicStatic::kPictureHeight - 11;
        for (int y = reference + 1; y < f + CPicStatic::kPictureHeight; ++y) {
            for (int x = f; x < f + CPicStatic::kPictureWidth; ++x) {
                const QColor above = image.pixelColor(x, reference);
                const QColor here = image.pixelColor(x, y);
                const int difference =
                    std::max({std::abs(here.red() - above.red()), std::abs(here.green() - above.green()),
                              std::abs(here.blue() - above.blue())});
                QVERIFY2(difference <= 16, qPrintable(QString("a band at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // A bitmap replaced or left on show when the strip goes is freed exactly once.
    void bitmaps_are_freed_once() {
        g_freedDibs = 0;
        {
            CPicStatic strip;
            strip.SetDib(std::make_unique<CountedDib>(QuarteredBlock(4, 4)));
            strip.SetDib(std::make_unique<CountedDib>(QuarteredBlock(4, 4)));
            QCOMPARE(g_freedDibs, 1);
            strip.grab();
        }
        QCOMPARE(g_freedDibs, 2);
    }
};

QTEST_MAIN(PicStaticTest)
#include "pic_static_test.moc"
