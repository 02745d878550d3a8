#include "VideoView.h"

#include "VideoFrameImage.h"

#include <QPainter>
#include <QVideoFrame>

VideoView::VideoView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void VideoView::showFrame(const QVideoFrame& frame)
{
    // Converted at once, so the widget holds no buffer of the decoder's small pool.
    QImage picture = videoFrameImage(frame);
    if (picture.isNull())
        return;
    m_picture = std::move(picture);
    ++m_framesShown;
    m_lastFrameEndUs = frame.endTime();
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
    painter.drawImage(rect(), m_picture);
}
