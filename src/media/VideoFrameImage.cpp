// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VideoFrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>

// Qt's own QVideoFrame::toImage() converts YUV frames with shaders: on a machine without
// a graphics card it brings up OpenGL through the software rasteriser, which costs half a
// second at the first frame and tens of megabytes, and the GStreamer pipeline it was
// called from then reported its media invalid. The splash video is small: the processor
// converts a frame of it in well under a millisecond.

namespace {

// Fixed-point factors (scaled by 2^16) turning one Y, Cb, Cr sample into R, G, B.
struct YuvFactors
{
    int yOffset = 0;
    int yScale = 1 << 16;
    int crToR = 0;
    int cbToG = 0;
    int crToG = 0;
    int cbToB = 0;
};

YuvFactors yuvFactors(const QVideoFrameFormat& format)
{
    // Luma weights: BT.709 for high-definition material that says so, BT.601 for the rest
    // (JPEG and MJPEG pictures, and every frame that leaves its colour space open).
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    const double kr = bt709 ? 0.2126 : 0.299;
    const double kb = bt709 ? 0.0722 : 0.114;
    const double kg = 1.0 - kr - kb;
    // Full range is what JPEG pictures use; video range squeezes Y into 16..235 and the
    // chroma into 16..240.
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double yScale = full ? 1.0 : 255.0 / 219.0;
    const double cScale = full ? 1.0 : 255.0 / 224.0;
    constexpr double kOne = 1 << 16;
    YuvFactors f;
    f.yOffset = full ? 0 : 16;
    f.yScale = static_cast<int>(yScale * kOne + 0.5);
    f.crToR = static_cast<int>(2.0 * (1.0 - kr) * cScale * kOne + 0.5);
    f.cbToB = static_cast<int>(2.0 * (1.0 - kb) * cScale * kOne + 0.5);
    f.cbToG = static_cast<int>(2.0 * kb * (1.0 - kb) / kg * cScale * kOne + 0.5);
    f.crToG = static_cast<int>(2.0 * kr * (1.0 - kr) / kg * cScale * kOne + 0.5);
    return f;
}

inline QRgb yuvToRgb(const YuvFactors& f, int y, int cb, int cr)
{
    const int luma = (y - f.yOffset) * f.yScale + (1 << 15);
    cb -= 128;
    cr -= 128;
    const int r = (luma + f.crToR * cr) >> 16;
    const int g = (luma - f.cbToG * cb - f.crToG * cr) >> 16;
    const int b = (luma + f.cbToB * cb) >> 16;
    return qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// Where the samples of one picture row lie: the Y samples, and the Cb and Cr samples with
// the step from one chroma sample to the next (1 for planar, 2 for interleaved chroma).
struct RowSamples
{
    const uchar* y = nullptr;
    const uchar* cb = nullptr;
    const uchar* cr = nullptr;
    int chromaStep = 1;
};

// Converts a frame whose chroma lies in planes of its own, one chroma sample for every two
// pixels of a row; rowAt finds the samples of a row (and so knows the vertical subsampling).
QImage convertPlanar(const QVideoFrame& frame, const YuvFactors& f, RowSamples (*rowAt)(const QVideoFrame&, int row))
{
    const int width = frame.width();
    const int height = frame.height();
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const RowSamples s = rowAt(frame, row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x) {
            const int c = (x / 2) * s.chromaStep;
            out[x] = yuvToRgb(f, s.y[x], s.cb[c], s.cr[c]);
        }
    }
    return image;
}

RowSamples rowOfPlanes(const QVideoFrame& frame, int row, int cbPlane, int crPlane, int verticalSubsampling)
{
    const int chromaRow = row / verticalSubsampling;
    RowSamples s;
    s.y = frame.bits(0) + row * frame.bytesPerLine(0);
    s.cb = frame.bits(cbPlane) + chromaRow * frame.bytesPerLine(cbPlane);
    s.cr = frame.bits(crPlane) + chromaRow * frame.bytesPerLine(crPlane);
    return s;
}

RowSamples rowOfSemiPlanar(const QVideoFrame& frame, int row, bool crFirst)
{
    RowSamples s;
    s.y = frame.bits(0) + row * frame.bytesPerLine(0);
    const uchar* chroma = frame.bits(1) + (row / 2) * frame.bytesPerLine(1);
    s.cb = crFirst ? chroma + 1 : chroma;
    s.cr = crFirst ? chroma : chroma + 1;
    s.chromaStep = 2;
    return s;
}

// A picture of a frame whose pixels are packed in its first plane, one row after another:
// fillRow makes a row of the picture from the bytes of the frame's row.
template <typename FillRow> QImage convertPackedRows(const QVideoFrame& frame, FillRow fillRow)
{
    const int width = frame.width();
    const int height = frame.height();
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        fillRow(frame.bits(0) + row * frame.bytesPerLine(0), reinterpret_cast<QRgb*>(image.scanLine(row)), width);
    return image;
}

// Packed 4:2:2: two pixels in four bytes, at the given offsets of Y0, Cb, Y1, Cr.
QImage convertPacked422(const QVideoFrame& frame, const YuvFactors& f, int y0, int cb, int y1, int cr)
{
    return convertPackedRows(frame, [&](const uchar* in, QRgb* out, int width) {
        for (int x = 0; x + 1 < width; x += 2, in += 4) {
            out[x] = yuvToRgb(f, in[y0], in[cb], in[cr]);
            out[x + 1] = yuvToRgb(f, in[y1], in[cb], in[cr]);
        }
        if (width % 2)
            out[width - 1] = yuvToRgb(f, in[y0], in[cb], in[cr]);
    });
}

// Four bytes a pixel, each pixel's four bytes made into a colour.
template <typename Pixel> QImage convertFourBytes(const QVideoFrame& frame, Pixel pixel)
{
    return convertPackedRows(frame, [&](const uchar* in, QRgb* out, int width) {
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = pixel(in);
    });
}

// Four bytes a pixel whose byte order QImage has no format for here: the offsets of red,
// green and blue (the fourth byte, alpha or padding, is left out: a video is opaque).
QImage convertPacked32(const QVideoFrame& frame, int r, int g, int b)
{
    return convertFourBytes(frame, [r, g, b](const uchar* in) { return qRgb(in[r], in[g], in[b]); });
}

// Packed 4:4:4 with alpha first: A, Y, Cb, Cr.
QImage convertAyuv(const QVideoFrame& frame, const YuvFactors& f)
{
    return convertFourBytes(frame, [&f](const uchar* in) { return yuvToRgb(f, in[1], in[2], in[3]); });
}

QImage convertMapped(const QVideoFrame& frame)
{
    const QVideoFrameFormat format = frame.surfaceFormat();
    const QVideoFrameFormat::PixelFormat pixelFormat = format.pixelFormat();

    const QImage::Format imageFormat = QVideoFrameFormat::imageFormatFromPixelFormat(pixelFormat);
    if (imageFormat != QImage::Format_Invalid) {
        const QImage view(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), imageFormat);
        return view.convertToFormat(QImage::Format_RGB32);
    }

    const YuvFactors f = yuvFactors(format);
    switch (pixelFormat) {
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        return convertPacked32(frame, 1, 2, 3);
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
        return convertPacked32(frame, 3, 2, 1);
    case QVideoFrameFormat::Format_AYUV:
    case QVideoFrameFormat::Format_AYUV_Premultiplied:
        return convertAyuv(frame, f);
    case QVideoFrameFormat::Format_Jpeg: {
        QImage picture = QImage::fromData(frame.bits(0), frame.mappedBytes(0), "JPG");
        return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
    }
    case QVideoFrameFormat::Format_YUV420P:
        return convertPlanar(frame, f, [](const QVideoFrame& fr, int row) { return rowOfPlanes(fr, row, 1, 2, 2); });
    case QVideoFrameFormat::Format_YV12:
        return convertPlanar(frame, f, [](const QVideoFrame& fr, int row) { return rowOfPlanes(fr, row, 2, 1, 2); });
    case QVideoFrameFormat::Format_YUV422P:
        return convertPlanar(frame, f, [](const QVideoFrame& fr, int row) { return rowOfPlanes(fr, row, 1, 2, 1); });
    case QVideoFrameFormat::Format_NV12:
        return convertPlanar(frame, f, [](const QVideoFrame& fr, int row) { return rowOfSemiPlanar(fr, row, false); });
    case QVideoFrameFormat::Format_NV21:
        return convertPlanar(frame, f, [](const QVideoFrame& fr, int row) { return rowOfSemiPlanar(fr, row, true); });
    case QVideoFrameFormat::Format_YUYV:
        return convertPacked422(frame, f, 0, 1, 2, 3);
    case QVideoFrameFormat::Format_UYVY:
        return convertPacked422(frame, f, 1, 0, 3, 2);
    default:
        return {};
    }
}

} // namespace

QImage videoFrameImage(const QVideoFrame& frame)
{
    if (!frame.isValid() || frame.width() <= 0 || frame.height() <= 0)
        return {};
    QVideoFrame mapped = frame; // shares the buffer; mapping needs a frame of our own
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    QImage image = convertMapped(mapped);
    mapped.unmap();
    return image;
}
