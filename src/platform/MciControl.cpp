// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MciControl.h"

#include "VideoView.h"

#include <QFileInfo>
#include <QTimer>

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
        if (m_media)
            m_media->stop();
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
    if (m_media)
        m_media->setMuted(muted);
}

bool MciControl::isMuted() const
{
    return m_media ? m_media->isMuted() : m_muted;
}

bool MciControl::isMediaPlaying() const
{
    return m_media && m_media->isPlaying();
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
    const MediaPlayFunction play = mediaModulePlay();
    if (!play) {
        endPlaybackSoon(); // no media module: the file cannot be played, and the game goes on silent
        return;
    }
    m_watch.start();
    m_watchdog.start(m_watch.patienceMs());
    // With a display the playback gets a video branch; without one (the music) it has none.
    m_media = play(this, m_openedFile, m_display != nullptr, m_muted, this);
    attachView();
}

void MciControl::attachView()
{
    // The view belongs to a playback: none is made before "Play" or kept after "Stop". A
    // display set once a playback runs without one has no frames to show.
    if (!m_media || !m_media->hasVideo() || !m_display)
        return;
    if (!m_view) {
        m_view = new VideoView(m_display);
        qint64 endUs = -1;
        const QImage picture = m_media->currentPicture(endUs);
        m_view->showPicture(picture, endUs);
    } else if (m_view->parentWidget() != m_display) {
        m_view->setParent(m_display);
    }
    m_view->setGeometry(m_display->rect());
    m_view->show();
}

void MciControl::releaseMedia()
{
    delete m_view;
    delete m_media; // takes the player, and with it the GStreamer pipeline, down at once
    m_media = nullptr;
}

void MciControl::mediaFrame(const QImage& picture, qint64 startUs, qint64 endUs)
{
    if (!m_playing || !m_media)
        return;
    m_watch.frameShown(startUs, endUs);
    if (m_view)
        m_view->showPicture(picture, endUs);
    heardNews();
}

void MciControl::mediaPosition(qint64 positionMs)
{
    if (m_playing && m_watch.positionReached(positionMs))
        heardNews();
}

void MciControl::mediaDuration(qint64 durationMs)
{
    m_watch.setDuration(durationMs);
}

void MciControl::mediaEnded()
{
    endPlaybackSoon();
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
