#include "MciControl.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>

namespace {

bool g_playbackEnabled = true;

// How long a playback may take before its length is known, and how long past its known
// length it may run before it counts as ended.
constexpr int kUnknownLengthMs = 10000;
constexpr int kPastTheEndMs = 3000;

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
    if (m_player)
        m_player->stop();
    delete m_video;
}

void MciControl::setFileName(const QString& fileName)
{
    m_fileName = fileName;
}

void MciControl::setDisplay(QWidget* window)
{
    m_display = window;
    if (!g_playbackEnabled || !window)
        return;
    if (!m_video) {
        m_video = new QVideoWidget(window);
        m_video->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    m_video->setParent(window);
    m_video->setGeometry(window->rect());
    m_video->show();
    if (m_player)
        m_player->setVideoOutput(m_video);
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

bool MciControl::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MciControl::Command(const QString& command)
{
    m_commands << command;
    m_wait = false; // the wait flag holds for one command only

    if (command == QLatin1String("Open")) {
        if (!g_playbackEnabled)
            return;
        if (!m_player) {
            m_player = new QMediaPlayer(this);
            m_audio = new QAudioOutput(this);
            m_audio->setMuted(m_muted);
            m_player->setAudioOutput(m_audio);
            connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                    finishPlayback();
            });
            connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { finishPlayback(); });
            connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
                if (m_playing && duration > 0)
                    armWatchdog(duration - m_player->position());
            });
        }
        if (m_video)
            m_player->setVideoOutput(m_video);
        if (QFileInfo(m_fileName).isFile())
            m_player->setSource(QUrl::fromLocalFile(m_fileName));
        else
            m_player->setSource(QUrl());
    } else if (command == QLatin1String("Play")) {
        m_playing = true;
        if (!g_playbackEnabled || !m_player || m_player->source().isEmpty()) {
            // Nothing to play: report the end at once, from the event loop.
            QTimer::singleShot(0, this, [this] { finishPlayback(); });
            return;
        }
        if (m_player->duration() > 0)
            armWatchdog(m_player->duration());
        else
            m_watchdog.start(kUnknownLengthMs);
        m_player->play();
    } else if (command == QLatin1String("Stop")) {
        m_playing = false;
        m_watchdog.stop();
        if (m_player)
            m_player->stop();
    }
}

void MciControl::armWatchdog(qint64 remainingMs)
{
    constexpr qint64 kLongest = 24LL * 3600 * 1000;
    m_watchdog.start(static_cast<int>(std::clamp<qint64>(remainingMs, 0, kLongest) + kPastTheEndMs));
}

void MciControl::finishPlayback()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_watchdog.stop();
    emit Done();
}
