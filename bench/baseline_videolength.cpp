// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The length of a video as its container gives it, read by a bare QMediaPlayer: the figure
// the splash window's hand-over is measured against. Prints milliseconds.
// Usage: baseline_videolength VIDEO-FILE

#include "BenchProbe.h"

#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: baseline_videolength VIDEO-FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    QMediaPlayer player;
    QObject::connect(&player, &QMediaPlayer::durationChanged, [](qint64 duration) {
        if (duration > 0)
            bench::report(static_cast<double>(duration));
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, [] { bench::report(-1); });
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    QTimer::singleShot(10000, [] { bench::report(-1); });
    return app.exec();
}
