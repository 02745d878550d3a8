#include "MciControl.h"

#include "VideoView.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

bool g_playbackEnabled = true;

} // namespace

void MciControl::setPlaybackEnabled(bool enabled)
{
    g_playbackEnabled = enabled;
}

MciControl::MciControl(QObject* parent) : QObject(parent)
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        if (m_player)
            m_player->stop();
        finishPlayback();
    });
}

MciControl::~MciControl()
{
    releaseMedia();
}

void MciControl::setFileName(const QString& fileName)
{
    m_fileName = fileName;
}

void MciControl::setDisplay(QWidget* window)
{
    m_display = window;
    attachView();
}

void MciControl::setMuted(bool muted)
{
    m_muted = muted;
    if (m_audio)
        m_audio->setMuted(muted);
}

bool MciControl::isMuted() const
{
    return m_audio ? m_audio->isMuted() : m_muted;
}

bool MciControl::isMediaPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MciControl::Command(const QString& command)
{
    m_commands << command;
    m_wait = false; // the wait flag holds for one command only

    if (command == QLatin1String("Open")) {
        // Opening only looks for the file: the player is made when the file is played, so
        // a missing file, and a program that has not played yet, cost no media start-up.
        m_openedFile = QFileInfo(m_fileName).isFile() ? m_fileName : QString();
    } else if (command == QLatin1String("Play")) {
        ++m_playback;
        m_playing = true;
        if (!g_playbackEnabled || m_openedFile.isEmpty()) {
            endPlaybackSoon(); // nothing to play: the end comes at once, from the event loop
            return;
        }
        // The media objects are made from the event loop: "Play" returns at once, the window
        // that gave it comes up first, and a display set right after "Play" is known.
        QTimer::singleShot(0, this, [this, playback = m_playback] {
            if (playback == m_playback)
                startPlayback();
        });
    } else if (command == QLatin1String("Stop")) {
        ++m_playback;
        m_playing = false;
        m_watchdog.stop();
        releaseMedia();
    }
}

void MciControl::startPlayback()
{
    releaseMedia(); // a playback before this one that was never stopped
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_audio->setMuted(m_muted);
    m_player->setAudioOutput(m_audio);
    if (m_display) {
        // The sink is the video output before the source is set and stays it to the end.
        // Qt's video widget got its OpenGL context only when its window was first shown,
        // and the GStreamer backend then rebuilt its sink inside the starting pipeline: now
        // and then that pipeline never got past its first frame, and its end was never
        // reported. Without a display (the music) there is no video branch at all.
        m_sink = new QVideoSink(this);
        m_player->setVideoOutput(m_sink);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &MciControl::frameArrived);
    }
    connect(m_player, &QMediaPlayer::positionChanged, this, &MciControl::positionArrived);
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) { m_watch.setDuration(duration); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            endPlaybackSoon();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { endPlaybackSoon(); });

    m_watch.start();
    m_watchdog.start(m_watch.patienceMs());
    m_player->setSource(QUrl::fromLocalFile(m_openedFile));
    attachView();
    m_player->play();
}

void MciControl::attachView()
{
    // The view belongs to a playback: none is made before "Play" or kept after "Stop". A
    // display set once a playback runs without one has no frames to show.
    if (!m_sink || !m_display)
        return;
    if (!m_view) {
        m_view = new VideoView(m_display);
        if (m_sink->videoFrame().isValid())
            m_view->showFrame(m_sink->videoFrame());
    } else if (m_view->parentWidget() != m_display) {
        m_view->setParent(m_display);
    }
    m_view->setGeometry(m_display->rect());
    m_view->show();
}

void MciControl::releaseMedia()
{
    delete m_view;
    if (m_player) {
        m_player->stop();
        delete m_player; // takes the GStreamer pipeline down with it
        m_player = nullptr;
    }
    delete m_sink;
    m_sink = nullptr;
    delete m_audio;
    m_audio = nullptr;
}

void MciControl::frameArrived(const QVideoFrame& frame)
{
    if (!m_playing || !m_player || !frame.isValid())
        return;
    m_watch.frameShown(frame.startTime(), frame.endTime());
    if (m_view)
        m_view->showFrame(frame);
    heardNews();
}

void MciControl::positionArrived(qint64 positionMs)
{
    if (m_playing && m_watch.positionReached(positionMs))
        heardNews();
}

void MciControl::heardNews()
{
    // Once the last frame is on screen the watch allows only the rest of it, so a lost end
    // report costs a fraction of a second, not the splash window's whole wait.
    m_watchdog.start(m_watch.patienceMs());
}

void MciControl::endPlaybackSoon()
{
    QTimer::singleShot(0, this, [this, playback = m_playback] {
        if (playback == m_playback)
            finishPlayback();
    });
}

void MciControl::finishPlayback()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_watchdog.stop();
    emit Done();
}
