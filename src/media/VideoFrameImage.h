// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QVideoFrame;

/// The picture of one decoded video frame as an RGB32 image, converted on the processor,
/// so that showing a video never needs OpenGL. Handles the 32-bit RGB formats in every
/// byte order, grey, JPEG pictures, and the YUV formats that decoders hand out (I420, YV12,
/// 4:2:2 planar, NV12, NV21, YUYV, UYVY, AYUV) in the frame's own colour range and space
/// (BT.601 unless it says BT.709). A frame in any other format, or one that cannot be
/// read, gives a null image.
QImage videoFrameImage(const QVideoFrame& frame);
