// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

/// The plain widget a video plays in: it paints the latest frame over its whole area with
/// QPainter, black before the first frame, so that showing a video needs no OpenGL. It
/// lets every click through to the window beneath.
class VideoView : public QWidget
{
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);

    /// Shows the picture of a frame that ends at endUs in the media (in microseconds) from
    /// now on. A null picture (a frame that could not be converted) keeps the one before.
    void showPicture(const QImage& picture, qint64 endUs);

    /// The picture shown, at the video's own size (null before the first frame).
    const QImage& picture() const { return m_picture; }

    /// How many frames have been shown, and where in the media the latest one ends (in
    /// microseconds; -1 before the first frame).
    int framesShown() const { return m_framesShown; }
    qint64 lastFrameEndUs() const { return m_lastFrameEndUs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    int m_framesShown = 0;
    qint64 m_lastFrameEndUs = -1;
};
