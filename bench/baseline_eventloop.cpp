// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How evenly a bare Qt window paints when nothing else runs: a dialog asked to repaint
// every 10 ms for DURATION milliseconds. Prints the longest time between two paints.
// Usage: baseline_eventloop [DURATION]

#include "Bench.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int duration = argc > 1 ? std::max(50, std::atoi(argv[1])) : 400;
    QDialog window;
    window.setFixedSize(364, 116);
    window.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    bench::PaintClock clock(timer);
    window.installEventFilter(&clock);
    QTimer repaint;
    repaint.setInterval(10);
    QObject::connect(&repaint, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    timer.start();
    repaint.start();
    QTimer::singleShot(duration, &app, &QCoreApplication::quit);
    app.exec();

    bench::printMs(clock.longestGap(bench::elapsedMs(timer)));
    return 0;
}
