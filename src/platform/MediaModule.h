// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QObject;

/// What a playback of the media module tells the control that started it. Every call comes
/// on the thread of the objects the playback was made for.
class MediaListener
{
public:
    /// A video frame came: its picture (null when it could not be converted), and the span
    /// of the media it stands for, in microseconds (an end of -1: not given).
    virtual void mediaFrame(const QImage& picture, qint64 startUs, qint64 endUs) = 0;
    /// The playback has reached this position, in milliseconds.
    virtual void mediaPosition(qint64 positionMs) = 0;
    /// The length of the media, in milliseconds, once it is known.
    virtual void mediaDuration(qint64 durationMs) = 0;
    /// The media has played to its end, turned out invalid, or could not be played.
    virtual void mediaEnded() = 0;

protected:
    ~MediaListener() = default;
};

/// One playback made by the media module: a player, its sound output and, when it shows a
/// video, a video sink. Deleting it stops the playback and releases all of them at once.
class MediaPlayback
{
public:
    virtual ~MediaPlayback() = default;

    virtual void setMuted(bool muted) = 0;
    /// Whether the sound output is muted: its own state.
    virtual bool isMuted() const = 0;
    /// Whether the player is playing right now: its own state.
    virtual bool isPlaying() const = 0;
    /// Stops the player; the objects stay until the playback is deleted.
    virtual void stop() = 0;
    /// Whether the playback has a video branch (it was made to show a video).
    virtual bool hasVideo() const = 0;
    /// The picture of the frame the video sink holds now (null when there is none), and
    /// where in the media that frame ends (in microseconds; -1 when not given).
    virtual QImage currentPicture(qint64& endUs) const = 0;
};

/// The media module's entry point: starts playing a local file. The player, its sound output
/// and the video sink (made only when withVideo) are children of owner.
using MediaPlayFunction
    = MediaPlayback* (*)(QObject* owner, const QString& file, bool withVideo, bool muted, MediaListener* listener);

/// The name of the entry point in the module. It names the form of the classes above: a
/// module of another form is not taken for this one.
inline constexpr char kMediaPlaySymbol[] = "viktorina_media_play_1";

/// The media module's entry point, the module opened the first time this is asked; null
/// when the module cannot be found or opened, which this also tells on the warning channel
/// once. The module is looked for only where the program's build or install puts it: beside
/// the program (the build tree, a portable copy) and in the install's library folder,
/// both found from the program's own folder.
MediaPlayFunction mediaModulePlay();

namespace seams {

/// Makes another folder the one the media module is looked for from, instead of the
/// program's own, and forgets a module found before; empty restores the program's folder.
void setMediaModuleFolder(const QString& folder);

} // namespace seams
