// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game to its first window: prints the milliseconds from the launch to
// the login window being mapped. Run it on a data folder without the splash video, so the
// splash hands over at once.
// Usage: bench_startup LAUNCH-NS APP-DIR

#include "GameStart.h"
#include "players/frmLogin.h"

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup LAUNCH-NS APP-DIR\n");
        return 2;
    }
    const char* launch = argv[1];
    prepareGameProcess();
    QApplication app(argc, argv);
    bench::ExposeWatch loginShown([](QWidget* window) { return qobject_cast<frmLogin*>(window) != nullptr; },
                                  [launch](QWidget*) { bench::report(bench::msSinceLaunch(launch)); });
    app.installEventFilter(&loginShown);
    return bench::runGame(app, QString::fromLocal8Bit(argv[2]));
}
