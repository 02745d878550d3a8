// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MediaModule.h"
#include "PlaybackWatch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;
class VideoView;

/// The invisible multimedia control that plays the splash video and the background
/// music. It takes the commands "Open", "Play" and "Stop" for the file it names, and
/// reports Done when a playback has come to its end. A file that is missing or cannot
/// be played reports Done at once, so nothing ever waits on it.
///
/// The media objects (player, audio output, and a video sink when there is a display)
/// exist only while something plays: "Play" has them made from the event loop, and
/// "Stop" releases them. They come from the media module, opened at the first "Play";
/// without it every file plays as one that cannot be played. A video is shown in a plain
/// widget painted from its frames, never through OpenGL.
class MciControl : public QObject, private MediaListener
{
    Q_OBJECT
public:
    explicit MciControl(QObject* parent = nullptr);
    ~MciControl() override;

    /// Whether the next command waits until it is complete; applies to one command only.
    void setWait(bool wait) { m_wait = wait; }
    bool wait() const { return m_wait; }

    /// Whether the device may be shared with other programs.
    void setShareable(bool shareable) { m_shareable = shareable; }
    bool shareable() const { return m_shareable; }

    void setFileName(const QString& fileName);
    const QString& fileName() const { return m_fileName; }

    /// The window a video plays in; it fills that window's client area. It is set before
    /// "Play" or right after it, before the event loop runs again.
    void setDisplay(QWidget* window);

    /// Gives a command: "Open", "Play" or "Stop". Other commands are ignored.
    void Command(const QString& command);

    /// Whether the sound of what plays is muted; holds for every later playback too.
    void setMuted(bool muted);
    /// Whether the sound is muted: the audio output's own state once there is one.
    bool isMuted() const;

    /// Whether the media player is playing right now: its own state, not the last command.
    bool isMediaPlaying() const;

    /// The commands given so far, for a look at what the control was asked to do.
    const QStringList& commandLog() const { return m_commands; }

    /// Whether a playback runs: "Play" was given and neither its end nor "Stop" has come.
    bool isPlaying() const { return m_playing; }

    /// What the latest playback has been seen to reach, frame by frame and position by
    /// position.
    const PlaybackWatch& playbackWatch() const { return m_watch; }

    /// Tests turn playback off: commands are then only recorded, and "Play" reports
    /// Done at once as if the file had been played through.
    static void setPlaybackEnabled(bool enabled);

signals:
    /// The playback started by "Play" has ended, or could not start.
    void Done();

private:
    void startPlayback();
    void attachView();
    void releaseMedia();
    void mediaFrame(const QImage& picture, qint64 startUs, qint64 endUs) override;
    void mediaPosition(qint64 positionMs) override;
    void mediaDuration(qint64 durationMs) override;
    void mediaEnded() override;
    void heardNews();
    /// Reports Done from the event loop, so that a receiver may give "Stop" (which
    /// releases the player) without the player being in the middle of a signal.
    void endPlaybackSoon();
    void finishPlayback();

    bool m_wait = false;
    bool m_shareable = false;
    bool m_playing = false;
    bool m_muted = false;
    int m_playback = 0; // counts "Play" and "Stop", so an end report of an earlier playback is dropped
    QString m_fileName;
    QString m_openedFile; // the file "Open" found; empty when it found none
    QStringList m_commands;
    MediaPlayback* m_media = nullptr; // the playback's objects, made by the media module
    QPointer<VideoView> m_view;
    QPointer<QWidget> m_display;
    PlaybackWatch m_watch;
    // Ends a playback that has gone silent for longer than the watch allows, so the splash
    // window never waits for ever on an end the media backend does not report.
    QTimer m_watchdog;
};
