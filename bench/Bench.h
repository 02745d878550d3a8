#pragma once

// Small helpers the benchmark programs share: each program prints one figure, a number
// of milliseconds, on its own line, and nothing else on standard output.

#include <QElapsedTimer>
#include <QList>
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

/// Prints the figure as the runner reads it.
inline void printMs(double ms)
{
    std::printf("%.3f\n", ms);
}

} // namespace bench
