// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window's hand-over: plays the splash video of the data folder and prints the
// milliseconds from the splash window being mapped to its being hidden for the login.
// Usage: bench_splash APP-DIR

#include "GameStart.h"

namespace {

// Sees the splash window hidden: that is the hand-over, the login window comes next.
class HandOverWatch : public QObject
{
public:
    double splashShownMs = -1;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<frmLoad*>(watched) && splashShownMs >= 0)
            bench::report(bench::nowMs() - splashShownMs);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_splash APP-DIR\n");
        return 2;
    }
    prepareGameProcess();
    QApplication app(argc, argv);
    HandOverWatch handOver;
    bench::ExposeWatch splashShown([](QWidget* window) { return qobject_cast<frmLoad*>(window) != nullptr; },
                                   [&handOver](QWidget*) { handOver.splashShownMs = bench::nowMs(); });
    app.installEventFilter(&splashShown);
    app.installEventFilter(&handOver);
    return bench::runGame(app, QString::fromLocal8Bit(argv[1]));
}
