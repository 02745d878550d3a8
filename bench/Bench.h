// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers the benchmark programs share: each program prints one figure, a number
// of milliseconds, on its own line, and nothing else on standard output.

#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QObject>
#include <algorithm>
#include <cstdio>

namespace bench {

/// Milliseconds since the timer started, with the precision of its nanoseconds.
inline double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// The median of the values (the mean of the middle two for an even count).
inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Notes the time of every paint of the windows it is installed on as an event filter.
class PaintClock : public QObject
{
public:
    explicit PaintClock(const QElapsedTimer& timer) : m_timer(timer) {}
    QList<double> paints;

    /// The longest time without a paint from the timer's start until endMs.
    double longestGap(double endMs) const
    {
        double longest = 0;
        double previous = 0;
        for (double paint : paints) {
            longest = std::max(longest, paint - previous);
            previous = paint;
        }
        return std::max(longest, endMs - previous);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints << elapsedMs(m_timer);
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_timer;
};

/// Prints the figure as the runner reads it.
inline void printMs(double ms)
{
    std::printf("%.3f\n", ms);
}

} // namespace bench
