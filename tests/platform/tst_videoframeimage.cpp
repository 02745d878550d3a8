// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/VideoFrameImage.h"
#include "platform/VideoView.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QtTest>

#include <array>
#include <cstdlib>

// The frames of a video become pictures without OpenGL: each decoder format is converted
// on the processor into the colours it stands for, and the video widget paints them.
class TestVideoFrameImage : public QObject
{
    Q_OBJECT
private slots:
    void yuvFormatsKeepEachColourInItsPlace_data();
    void yuvFormatsKeepEachColourInItsPlace();
    void colourRangeAndSpaceAreHonoured_data();
    void colourRangeAndSpaceAreHonoured();
    void rgbByteOrdersGiveTheSameColour_data();
    void rgbByteOrdersGiveTheSameColour();
    void framesThatCannotBeConvertedGiveNoPicture();
    void viewPaintsTheLatestFrameOverItsWholeArea();
    void viewStretchesTheSplashFrameInOneSmoothPiece();
};

namespace {

struct Yuv
{
    int y, cb, cr;
};

// Full-range BT.601 samples (as JPEG pictures hold them) of four colours, and the colours.
constexpr Yuv kRed{76, 85, 255};
constexpr Yuv kGreen{150, 44, 21};
constexpr Yuv kBlue{29, 255, 107};
constexpr Yuv kWhite{255, 128, 128};
const QColor kRedRgb(254, 0, 0);
const QColor kGreenRgb(0, 255, 1);
const QColor kBlueRgb(0, 0, 254);
const QColor kWhiteRgb(255, 255, 255);

// A 4 × 4 frame of four 2 × 2 blocks: red, green on top, blue, white below. Every block is
// one chroma sample wide and high in each subsampling, so each keeps its colour exactly.
Yuv blockAt(int x, int y)
{
    const std::array<Yuv, 4> blocks{kRed, kGreen, kBlue, kWhite};
    return blocks[(y / 2) * 2 + x / 2];
}

QVideoFrame makeFrame(QVideoFrameFormat::PixelFormat pixelFormat, const std::function<Yuv(int, int)>& sampleAt,
                      QSize size = {4, 4}, QVideoFrameFormat::ColorRange range = QVideoFrameFormat::ColorRange_Full,
                      QVideoFrameFormat::ColorSpace space = QVideoFrameFormat::ColorSpace_BT601)
{
    QVideoFrameFormat format(size, pixelFormat);
    format.setColorRange(range);
    format.setColorSpace(space);
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int w = size.width();
    const int h = size.height();
    auto at = [&](int plane, int x, int y) -> uchar& { return frame.bits(plane)[y * frame.bytesPerLine(plane) + x]; };
    auto planar = [&](int cbPlane, int crPlane, int rowsPerChroma) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(0, x, y) = uchar(sampleAt(x, y).y);
        for (int y = 0; y < h / rowsPerChroma; ++y)
            for (int x = 0; x < w / 2; ++x) {
                const Yuv s = sampleAt(x * 2, y * rowsPerChroma);
                at(cbPlane, x, y) = uchar(s.cb);
                at(crPlane, x, y) = uchar(s.cr);
            }
    };
    auto semiPlanar = [&](bool crFirst) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(0, x, y) = uchar(sampleAt(x, y).y);
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x) {
                const Yuv s = sampleAt(x * 2, y * 2);
                at(1, x * 2, y) = uchar(crFirst ? s.cr : s.cb);
                at(1, x * 2 + 1, y) = uchar(crFirst ? s.cb : s.cr);
            }
    };
    auto packed = [&](int y0, int cb, int y1, int cr) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; x += 2) {
                const Yuv s = sampleAt(x, y);
                at(0, x * 2 + y0, y) = uchar(s.y);
                at(0, x * 2 + y1, y) = uchar(sampleAt(x + 1, y).y);
                at(0, x * 2 + cb, y) = uchar(s.cb);
                at(0, x * 2 + cr, y) = uchar(s.cr);
            }
    };
    switch (pixelFormat) {
    case QVideoFrameFormat::Format_YUV420P: planar(1, 2, 2); break;
    case QVideoFrameFormat::Format_YV12: planar(2, 1, 2); break;
    case QVideoFrameFormat::Format_YUV422P: planar(1, 2, 1); break;
    case QVideoFrameFormat::Format_NV12: semiPlanar(false); break;
    case QVideoFrameFormat::Format_NV21: semiPlanar(true); break;
    case QVideoFrameFormat::Format_YUYV: packed(0, 1, 2, 3); break;
    case QVideoFrameFormat::Format_UYVY: packed(1, 0, 3, 2); break;
    case QVideoFrameFormat::Format_AYUV:
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Yuv s = sampleAt(x, y);
                at(0, x * 4, y) = 255;
                at(0, x * 4 + 1, y) = uchar(s.y);
                at(0, x * 4 + 2, y) = uchar(s.cb);
                at(0, x * 4 + 3, y) = uchar(s.cr);
            }
        break;
    default: break;
    }
    frame.unmap();
    return frame;
}

// Colour conversion rounds: one step either way in a channel is the same colour.
bool sameColour(QRgb actual, const QColor& expected)
{
    return std::abs(qRed(actual) - expected.red()) <= 1 && std::abs(qGreen(actual) - expected.green()) <= 1
        && std::abs(qBlue(actual) - expected.blue()) <= 1;
}

QString describe(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// A frame shown in a view as the multimedia control shows it: its picture and its end.
void showFrame(VideoView& view, const QVideoFrame& frame)
{
    view.showPicture(videoFrameImage(frame), frame.endTime());
}

} // namespace

void TestVideoFrameImage::yuvFormatsKeepEachColourInItsPlace_data()
{
    QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixelFormat");
    QTest::newRow("I420 (the splash video's decoder)") << QVideoFrameFormat::Format_YUV420P;
    QTest::newRow("YV12, chroma planes swapped") << QVideoFrameFormat::Format_YV12;
    QTest::newRow("4:2:2 planar") << QVideoFrameFormat::Format_YUV422P;
    QTest::newRow("NV12") << QVideoFrameFormat::Format_NV12;
    QTest::newRow("NV21") << QVideoFrameFormat::Format_NV21;
    QTest::newRow("YUYV") << QVideoFrameFormat::Format_YUYV;
    QTest::newRow("UYVY") << QVideoFrameFormat::Format_UYVY;
    QTest::newRow("AYUV") << QVideoFrameFormat::Format_AYUV;
}

void TestVideoFrameImage::yuvFormatsKeepEachColourInItsPlace()
{
    QFETCH(QVideoFrameFormat::PixelFormat, pixelFormat);
    const QVideoFrame frame = makeFrame(pixelFormat, blockAt);
    QVERIFY(frame.isValid());
    const QImage image = videoFrameImage(frame);
    QCOMPARE(image.size(), QSize(4, 4));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    const std::array<QColor, 4> expected{kRedRgb, kGreenRgb, kBlueRgb, kWhiteRgb};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QColor want = expected[(y / 2) * 2 + x / 2];
            QVERIFY2(sameColour(image.pixel(x, y), want),
                     qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(describe(image.pixel(x, y)), describe(want.rgb()))));
        }
}

void TestVideoFrameImage::colourRangeAndSpaceAreHonoured_data()
{
    QTest::addColumn<QVideoFrameFormat::ColorRange>("range");
    QTest::addColumn<QVideoFrameFormat::ColorSpace>("space");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cb");
    QTest::addColumn<int>("cr");
    QTest::addColumn<QColor>("colour");
    const auto full = QVideoFrameFormat::ColorRange_Full;
    const auto video = QVideoFrameFormat::ColorRange_Video;
    const auto unknown = QVideoFrameFormat::ColorRange_Unknown;
    const auto bt601 = QVideoFrameFormat::ColorSpace_BT601;
    const auto bt709 = QVideoFrameFormat::ColorSpace_BT709;
    const auto undefined = QVideoFrameFormat::ColorSpace_Undefined;
    QTest::newRow("full range black") << full << bt601 << 0 << 128 << 128 << QColor(0, 0, 0);
    QTest::newRow("full range grey") << full << bt601 << 128 << 128 << 128 << QColor(128, 128, 128);
    QTest::newRow("video range black") << video << bt601 << 16 << 128 << 128 << QColor(0, 0, 0);
    QTest::newRow("video range white") << video << bt601 << 235 << 128 << 128 << QColor(255, 255, 255);
    QTest::newRow("video range BT.601 red") << video << bt601 << 81 << 90 << 240 << QColor(254, 0, 0);
    QTest::newRow("video range BT.709 red") << video << bt709 << 63 << 102 << 240 << QColor(255, 1, 0);
    QTest::newRow("full range BT.709 red") << full << bt709 << 54 << 99 << 255 << QColor(254, 0, 0);
    QTest::newRow("unknown range is video range") << unknown << bt601 << 16 << 128 << 128 << QColor(0, 0, 0);
    QTest::newRow("undefined space is BT.601") << full << undefined << 76 << 85 << 255 << kRedRgb;
}

void TestVideoFrameImage::colourRangeAndSpaceAreHonoured()
{
    QFETCH(QVideoFrameFormat::ColorRange, range);
    QFETCH(QVideoFrameFormat::ColorSpace, space);
    QFETCH(int, y);
    QFETCH(int, cb);
    QFETCH(int, cr);
    QFETCH(QColor, colour);
    const QVideoFrame frame = makeFrame(
        QVideoFrameFormat::Format_YUV420P, [&](int, int) { return Yuv{y, cb, cr}; }, {2, 2}, range, space);
    const QImage image = videoFrameImage(frame);
    QCOMPARE(image.size(), QSize(2, 2));
    QVERIFY2(sameColour(image.pixel(1, 1), colour),
             qPrintable(describe(image.pixel(1, 1)) + QStringLiteral(" instead of ") + describe(colour.rgb())));
}

void TestVideoFrameImage::rgbByteOrdersGiveTheSameColour_data()
{
    QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixelFormat");
    QTest::addColumn<QByteArray>("pixelBytes");
    // Each pixel is red 0x30, green 0x20, blue 0x10, in the format's own byte order.
    QTest::newRow("ARGB8888") << QVideoFrameFormat::Format_ARGB8888 << QByteArray("\xff\x30\x20\x10", 4);
    QTest::newRow("XRGB8888") << QVideoFrameFormat::Format_XRGB8888 << QByteArray("\x00\x30\x20\x10", 4);
    QTest::newRow("ABGR8888") << QVideoFrameFormat::Format_ABGR8888 << QByteArray("\xff\x10\x20\x30", 4);
    QTest::newRow("XBGR8888") << QVideoFrameFormat::Format_XBGR8888 << QByteArray("\x00\x10\x20\x30", 4);
    QTest::newRow("BGRA8888") << QVideoFrameFormat::Format_BGRA8888 << QByteArray("\x10\x20\x30\xff", 4);
    QTest::newRow("BGRX8888") << QVideoFrameFormat::Format_BGRX8888 << QByteArray("\x10\x20\x30\x00", 4);
    QTest::newRow("RGBA8888") << QVideoFrameFormat::Format_RGBA8888 << QByteArray("\x30\x20\x10\xff", 4);
    QTest::newRow("RGBX8888") << QVideoFrameFormat::Format_RGBX8888 << QByteArray("\x30\x20\x10\x00", 4);
}

void TestVideoFrameImage::rgbByteOrdersGiveTheSameColour()
{
    QFETCH(QVideoFrameFormat::PixelFormat, pixelFormat);
    QFETCH(QByteArray, pixelBytes);
    QVideoFrame frame(QVideoFrameFormat(QSize(3, 2), pixelFormat));
    QVERIFY(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            memcpy(frame.bits(0) + y * frame.bytesPerLine(0) + x * 4, pixelBytes.constData(), 4);
    frame.unmap();
    const QImage image = videoFrameImage(frame);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(describe(image.pixel(2, 1)), describe(qRgb(0x30, 0x20, 0x10)));
    QCOMPARE(describe(image.pixel(0, 0)), describe(qRgb(0x30, 0x20, 0x10)));
}

void TestVideoFrameImage::framesThatCannotBeConvertedGiveNoPicture()
{
    QVERIFY(videoFrameImage(QVideoFrame()).isNull());
    // A format no decoder of the game's media gives: 10-bit 4:2:0.
    QVideoFrame deep(QVideoFrameFormat(QSize(4, 4), QVideoFrameFormat::Format_P010));
    QVERIFY(videoFrameImage(deep).isNull());
    // A JPEG frame whose bytes are no JPEG picture.
    QVideoFrame jpeg(QVideoFrameFormat(QSize(4, 4), QVideoFrameFormat::Format_Jpeg));
    QVERIFY(videoFrameImage(jpeg).isNull());
}

void TestVideoFrameImage::viewPaintsTheLatestFrameOverItsWholeArea()
{
    VideoView view;
    view.resize(40, 20);
    QCOMPARE(view.framesShown(), 0);
    QCOMPARE(view.lastFrameEndUs(), -1);
    // Before the first frame the view is black.
    QCOMPARE(describe(view.grab().toImage().pixel(20, 10)), describe(qRgb(0, 0, 0)));

    QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_YUV420P, blockAt);
    frame.setStartTime(40000);
    frame.setEndTime(80000);
    showFrame(view, frame);
    QCOMPARE(view.framesShown(), 1);
    QCOMPARE(view.lastFrameEndUs(), 80000);
    QCOMPARE(view.picture().size(), QSize(4, 4));

    // The 4 × 4 picture is stretched over 40 × 20: each block covers a quarter.
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.size(), QSize(40, 20));
    QVERIFY2(sameColour(shown.pixel(3, 2), kRedRgb), qPrintable(describe(shown.pixel(3, 2))));
    QVERIFY2(sameColour(shown.pixel(36, 2), kGreenRgb), qPrintable(describe(shown.pixel(36, 2))));
    QVERIFY2(sameColour(shown.pixel(3, 17), kBlueRgb), qPrintable(describe(shown.pixel(3, 17))));
    QVERIFY2(sameColour(shown.pixel(36, 17), kWhiteRgb), qPrintable(describe(shown.pixel(36, 17))));

    // A frame that cannot be converted leaves the picture as it was.
    showFrame(view, QVideoFrame(QVideoFrameFormat(QSize(4, 4), QVideoFrameFormat::Format_P010)));
    QCOMPARE(view.framesShown(), 1);
    QCOMPARE(view.lastFrameEndUs(), 80000);
    QVERIFY(sameColour(view.grab().toImage().pixel(3, 2), kRedRgb));
}

void TestVideoFrameImage::viewStretchesTheSplashFrameInOneSmoothPiece()
{
    // The splash video's 320 × 240 frames on the splash window's 327 × 243: painted band by
    // band, the picture is pixel for pixel the one smooth stretch of the whole frame.
    VideoView view;
    view.resize(327, 243);
    showFrame(view,
        makeFrame(
            QVideoFrameFormat::Format_YUV420P,
            [](int x, int y) {
                return Yuv { (x * 7 + y * 3) % 256, (x * 2) % 256, (y * 5) % 256 };
            },
            QSize(320, 240)));
    QCOMPARE(view.picture().size(), QSize(320, 240));
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.size(), QSize(327, 243));
    QImage expected(shown.size(), shown.format());
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(expected.rect(), view.picture());
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestVideoFrameImage)
#include "tst_videoframeimage.moc"
