// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's memory at its main window: plays the splash (when the data folder has its
// video), closes the login window as soon as it is mapped, and prints the peak resident
// memory (VmHWM, MB) once the main window has been mapped for SETTLE-MS with its music
// started.
// Usage: bench_memory APP-DIR SETTLE-MS

#include "GameStart.h"
#include "app/frmMain.h"
#include "players/frmLogin.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_memory APP-DIR SETTLE-MS\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[2]);
    prepareGameProcess();
    QApplication app(argc, argv);
    // The player closes the login window (and plays as "Человек").
    bench::ExposeWatch loginShown([](QWidget* window) { return qobject_cast<frmLogin*>(window) != nullptr; },
                                  [](QWidget* login) { QTimer::singleShot(0, login, [login] { login->close(); }); });
    bench::ExposeWatch mainShown([](QWidget* window) { return qobject_cast<frmMain*>(window) != nullptr; },
                                 [settleMs](QWidget* main) {
                                     QTimer::singleShot(settleMs, main, [] { bench::report(bench::peakResidentMb()); });
                                 });
    app.installEventFilter(&loginShown);
    app.installEventFilter(&mainShown);
    return bench::runGame(app, QString::fromLocal8Bit(argv[1]));
}
