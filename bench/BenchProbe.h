// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmark programs share: the time since the launch that the figure script
// noted, the peak resident memory, and a watch for the first showing of a window. Only Qt
// is used here, so the bare baselines measure themselves the same way as the game does.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

/// Milliseconds from the launch (nanoseconds since the epoch, as `date +%s%N` prints them
/// just before the program starts) to now.
inline double msSinceLaunch(const char* launchNs)
{
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return static_cast<double>(now - std::strtoll(launchNs, nullptr, 10)) / 1e6;
}

/// Milliseconds of a steady clock, for spans measured inside one program.
inline double nowMs()
{
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count()) / 1e3;
}

/// The peak resident memory of this process so far (VmHWM), in megabytes.
inline double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

/// Prints the one figure of this run and ends the program at once, from inside whatever
/// modal loop is running.
[[noreturn]] inline void report(double value)
{
    std::printf("%.1f\n", value);
    std::fflush(stdout);
    std::_Exit(0);
}

/// Calls back when a top-level widget that passes the test is first exposed: mapped on the
/// screen and about to be painted. Installed on the application, it sees every window.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(std::function<bool(QWidget*)> which, std::function<void(QWidget*)> then)
        : m_which(std::move(which)), m_then(std::move(then))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed() || m_seen.contains(window))
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window && m_which(widget)) {
                m_seen.insert(window);
                m_then(widget);
                break;
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> m_which;
    std::function<void(QWidget*)> m_then;
    QSet<QWindow*> m_seen;
};

} // namespace bench
