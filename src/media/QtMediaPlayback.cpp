#include "QtMediaPlayback.h"

#include "VideoFrameImage.h"
#include "VideoQueueLimit.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

QtMediaPlayback::QtMediaPlayback(
    QObject* owner, const QString& file, bool withVideo, bool muted, MediaListener* listener)
    : m_player((limitQueuedVideo(), new QMediaPlayer(owner)))
    , m_audio(new QAudioOutput(owner))
{
    m_audio->setMuted(muted);
    m_player->setAudioOutput(m_audio);
    if (withVideo) {
        // The sink is the video output before the source is set and stays it to the end.
        // Qt's video widget got its OpenGL context only when its window was first shown,
        // and the GStreamer backend then rebuilt its sink inside the starting pipeline: now
        // and then that pipeline never got past its first frame, and its end was never
        // reported. Without a video (the music) there is no video branch at all.
        m_sink = new QVideoSink(owner);
        m_player->setVideoOutput(m_sink);
        // Converted at once, so that nothing holds a buffer of the decoder's small pool.
        QObject::connect(m_sink, &QVideoSink::videoFrameChanged, m_player, [listener](const QVideoFrame& frame) {
            if (frame.isValid())
                listener->mediaFrame(videoFrameImage(frame), frame.startTime(), frame.endTime());
        });
    }
    QObject::connect(m_player, &QMediaPlayer::positionChanged, m_player,
        [listener](qint64 position) { listener->mediaPosition(position); });
    QObject::connect(m_player, &QMediaPlayer::durationChanged, m_player,
        [listener](qint64 duration) { listener->mediaDuration(duration); });
    QObject::connect(
        m_player, &QMediaPlayer::mediaStatusChanged, m_player, [listener](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                listener->mediaEnded();
        });
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player, [listener] { listener->mediaEnded(); });
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

QtMediaPlayback::~QtMediaPlayback()
{
    m_player->stop();
    delete m_player; // takes the GStreamer pipeline down with it
    delete m_sink;
    delete m_audio;
}

void QtMediaPlayback::setMuted(bool muted)
{
    m_audio->setMuted(muted);
}

bool QtMediaPlayback::isMuted() const
{
    return m_audio->isMuted();
}

bool QtMediaPlayback::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

void QtMediaPlayback::stop()
{
    m_player->stop();
}

QImage QtMediaPlayback::currentPicture(qint64& endUs) const
{
    const QVideoFrame frame = m_sink ? m_sink->videoFrame() : QVideoFrame();
    endUs = frame.endTime();
    return frame.isValid() ? videoFrameImage(frame) : QImage();
}

/// The module's entry point, looked up by name when the program first plays a file.
extern "C" Q_DECL_EXPORT MediaPlayback* viktorina_media_play_1(
    QObject* owner, const QString& file, bool withVideo, bool muted, MediaListener* listener)
{
    return new QtMediaPlayback(owner, file, withVideo, muted, listener);
}
