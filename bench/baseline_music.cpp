// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare Qt program the game's memory is measured against: QMediaPlayer with
// QAudioOutput playing the music file. Prints the peak resident memory (VmHWM, MB)
// SETTLE-MS after the playback was started.
// Usage: baseline_music MUSIC-FILE SETTLE-MS

#include "BenchProbe.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: baseline_music MUSIC-FILE SETTLE-MS\n");
        return 2;
    }
    QApplication app(argc, argv);
    QMediaPlayer player;
    QAudioOutput audio;
    player.setAudioOutput(&audio);
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    player.play();
    QTimer::singleShot(std::atoi(argv[2]), [] { bench::report(bench::peakResidentMb()); });
    return app.exec();
}
