// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare Qt program the start-up is measured against: one QDialog, shown modally.
// Prints the milliseconds from the launch to the dialog being mapped.
// Usage: baseline_dialog LAUNCH-NS

#include "BenchProbe.h"

#include <QDialog>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: baseline_dialog LAUNCH-NS\n");
        return 2;
    }
    const char* launch = argv[1];
    QApplication app(argc, argv);
    bench::ExposeWatch dialogShown([](QWidget*) { return true; },
                                   [launch](QWidget*) { bench::report(bench::msSinceLaunch(launch)); });
    app.installEventFilter(&dialogShown);
    QDialog dialog;
    dialog.resize(327, 243);
    return dialog.exec();
}
