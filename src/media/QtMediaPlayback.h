// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MediaModule.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

/// A playback of the media module, over Qt Multimedia: a QMediaPlayer with its QAudioOutput
/// and, for a video, a QVideoSink whose frames are converted into pictures on the processor,
/// so that showing a video never needs OpenGL.
class QtMediaPlayback : public MediaPlayback
{
public:
    QtMediaPlayback(QObject* owner, const QString& file, bool withVideo, bool muted, MediaListener* listener);
    ~QtMediaPlayback() override;

    void setMuted(bool muted) override;
    bool isMuted() const override;
    bool isPlaying() const override;
    void stop() override;
    bool hasVideo() const override { return m_sink != nullptr; }
    QImage currentPicture(qint64& endUs) const override;

private:
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QVideoSink* m_sink = nullptr;
};
