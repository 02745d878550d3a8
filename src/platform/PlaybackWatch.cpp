// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlaybackWatch.h"

#include <algorithm>

void PlaybackWatch::start()
{
    *this = PlaybackWatch();
}

void PlaybackWatch::frameShown(qint64 startUs, qint64 endUs)
{
    if (endUs < startUs) {
        // Without an end time the frame lasts as long as the one before it did.
        endUs = m_lastFrameStartUs >= 0 && m_lastFrameStartUs < startUs ? startUs + (startUs - m_lastFrameStartUs)
                                                                        : startUs;
    }
    m_lastFrameStartUs = startUs;
    m_heard = true;
    m_nowUs = std::max(m_nowUs, startUs);
    m_reachedUs = std::max(m_reachedUs, endUs);
}

bool PlaybackWatch::positionReached(qint64 positionMs)
{
    // A position that stands still is no sign of life: a stalled pipeline repeats it.
    if (positionMs <= m_lastPositionMs)
        return false;
    m_lastPositionMs = positionMs;
    m_heard = true;
    m_nowUs = std::max(m_nowUs, positionMs * 1000);
    m_reachedUs = std::max(m_reachedUs, positionMs * 1000);
    return true;
}

bool PlaybackWatch::reachedEnd() const
{
    // Frame times are whole microseconds and the length whole milliseconds: a last frame
    // ending within a millisecond of the length ends the media.
    return m_durationMs > 0 && m_reachedUs >= (m_durationMs - 1) * 1000;
}

int PlaybackWatch::patienceMs() const
{
    if (!m_heard)
        return kFirstNewsMs;
    if (!reachedEnd())
        return kBetweenNewsMs;
    const qint64 restOfLastFrameMs = (m_reachedUs - m_nowUs) / 1000;
    return static_cast<int>(std::clamp<qint64>(restOfLastFrameMs, 0, kBetweenNewsMs)) + kPastTheEndMs;
}
