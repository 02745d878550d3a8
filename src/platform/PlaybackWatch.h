// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

/// Decides how long a playback may go without news before it counts as ended. The media
/// backend reports the end of a stream itself, but a control that relied on that alone
/// would keep the splash window waiting for ever if the report were lost. News is a video
/// frame shown or a playing position that moved on; the media's length tells when the
/// last of it has come, and then the end is only the rest of that frame away.
class PlaybackWatch
{
public:
    /// Patience for a playback just started, before the first frame or position.
    static constexpr int kFirstNewsMs = 5000;
    /// Patience between two pieces of news in the middle of a playback.
    static constexpr int kBetweenNewsMs = 2000;
    /// Patience past the end of the media for the backend's own report of it.
    static constexpr int kPastTheEndMs = 150;

    /// Forgets the playback before: a new one starts.
    void start();

    /// The length of the media in milliseconds, once it is known (0: not known).
    void setDuration(qint64 durationMs) { m_durationMs = durationMs; }

    /// A video frame is shown from startUs to endUs, in microseconds of the media; an end
    /// of -1 (not given) is taken to be one frame interval past the start.
    void frameShown(qint64 startUs, qint64 endUs);

    /// The playback has reached this position, in milliseconds of the media. Returns
    /// whether that is news: a position past the one reported before.
    bool positionReached(qint64 positionMs);

    /// Whether the frames or positions have reached the end of the media.
    bool reachedEnd() const;

    /// How long from the latest news the playback may stay silent before it counts as ended.
    int patienceMs() const;

    /// The furthest point of the media shown or played, in milliseconds.
    qint64 reachedMs() const { return m_reachedUs / 1000; }

private:
    qint64 m_durationMs = 0;
    bool m_heard = false;
    qint64 m_nowUs = 0; // where the playback is: the start of the frame shown, or the position
    qint64 m_reachedUs = 0; // how far the media has been shown: the end of that frame
    qint64 m_lastFrameStartUs = -1;
    qint64 m_lastPositionMs = 0;
};
