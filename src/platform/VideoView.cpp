// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VideoView.h"

#include <QPainter>

VideoView::VideoView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void VideoView::showPicture(const QImage& picture, qint64 endUs)
{
    if (picture.isNull())
        return;
    m_picture = picture;
    ++m_framesShown;
    m_lastFrameEndUs = endUs;
    update();
}

void VideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt hands a scaled picture of a hundred lines or more to a pool of helper threads,
    // which then stay for the rest of the game with their stacks and memory arenas. In
    // bands of fewer lines the same scaling, clipped, gives the same pixels on this thread.
    constexpr int kBandLines = 64;
    for (int top = 0; top < height(); top += kBandLines) {
        painter.setClipRect(0, top, width(), kBandLines);
        painter.drawImage(rect(), m_picture);
    }
}
