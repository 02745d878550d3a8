#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;
class QWidget;

/// The invisible multimedia control that plays the splash video and the background
/// music. It takes the commands "Open", "Play" and "Stop" for the file it names, and
/// reports Done when a playback has come to its end. A file that is missing or cannot
/// be played reports Done at once, so nothing ever waits on it.
class MciControl : public QObject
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

    /// The window a video plays in; it fills that window's client area.
    void setDisplay(QWidget* window);

    /// Gives a command: "Open", "Play" or "Stop". Other commands are ignored.
    void Command(const QString& command);

    /// Whether the sound of what plays is muted; holds for every later playback too.
    void setMuted(bool muted);
    /// Whether the sound is muted: the audio output's own state once there is one.
    bool isMuted() const;

    /// Whether the media player is playing right now: its own state, not the last command.
    bool isPlaying() const;

    /// The commands given so far, for a look at what the control was asked to do.
    const QStringList& commandLog() const { return m_commands; }

    /// Tests turn playback off: commands are then only recorded, and "Play" reports
    /// Done at once as if the file had been played through.
    static void setPlaybackEnabled(bool enabled);

signals:
    /// The playback started by "Play" has ended, or could not start.
    void Done();

private:
    void finishPlayback();
    /// Lets the playback run for the time left of it, and a little more, before it ends.
    void armWatchdog(qint64 remainingMs);

    bool m_wait = false;
    bool m_shareable = false;
    bool m_playing = false;
    bool m_muted = false;
    QString m_fileName;
    QStringList m_commands;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QPointer<QVideoWidget> m_video;
    QPointer<QWidget> m_display;
    // Ends a playback whose end the media backend never reports (it happens now and then
    // with GStreamer), so the splash window never waits for ever.
    QTimer m_watchdog;
};
