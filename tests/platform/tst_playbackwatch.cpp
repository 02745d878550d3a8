// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PlaybackWatch.h"

#include <QtTest>

// How long a playback may stay silent before the multimedia control ends it itself: long
// at the start, a while between frames, and only the rest of the last frame at the end.
class TestPlaybackWatch : public QObject
{
    Q_OBJECT
private slots:
    void patienceFollowsTheNews_data();
    void patienceFollowsTheNews();
    void positionThatStandsStillIsNoNews();
    void startForgetsTheLastPlayback();
};

namespace {

// One piece of news, as a short text: "d4600" the length, "f4560000-4600000" a frame from
// its start to its end in microseconds ("f4560000" without an end), "p4600" a position.
void tell(PlaybackWatch& watch, const QString& news)
{
    const QString value = news.mid(1);
    if (news.startsWith(u'd')) {
        watch.setDuration(value.toLongLong());
    } else if (news.startsWith(u'f')) {
        const QStringList times = value.split(u'-');
        watch.frameShown(times[0].toLongLong(), times.size() > 1 ? times[1].toLongLong() : -1);
    } else if (news.startsWith(u'p')) {
        watch.positionReached(value.toLongLong());
    }
}

} // namespace

void TestPlaybackWatch::patienceFollowsTheNews_data()
{
    QTest::addColumn<QStringList>("news");
    QTest::addColumn<bool>("reachedEnd");
    QTest::addColumn<int>("patience");
    const int first = PlaybackWatch::kFirstNewsMs;
    const int between = PlaybackWatch::kBetweenNewsMs;
    const int past = PlaybackWatch::kPastTheEndMs;
    QTest::newRow("nothing heard yet") << QStringList{} << false << first;
    QTest::newRow("length known, nothing shown") << QStringList{"d4600"} << false << first;
    QTest::newRow("the first frame") << QStringList{"d4600", "f0-40000"} << false << between;
    QTest::newRow("a frame in the middle") << QStringList{"d4600", "f0-40000", "f2000000-2040000"} << false << between;
    QTest::newRow("the last frame: its own 40 ms, then the report's grace")
        << QStringList{"d4600", "f4520000-4560000", "f4560000-4600000"} << true << 40 + past;
    QTest::newRow("the last frame before the length is known")
        << QStringList{"f4560000-4600000", "d4600"} << true << 40 + past;
    QTest::newRow("frames without end times, spaced 40 ms")
        << QStringList{"d4600", "f4520000", "f4560000"} << true << 40 + past;
    QTest::newRow("a lone frame without end time is not the end")
        << QStringList{"d4600", "f4560000"} << false << between;
    QTest::newRow("the last frame's end a fraction of a millisecond short")
        << QStringList{"d4600", "f4559960-4599960"} << true << 40 + past;
    QTest::newRow("a frame a whole frame short of the end")
        << QStringList{"d4600", "f4520000-4560000"} << false << between;
    QTest::newRow("music: the position in the middle") << QStringList{"d26000", "p100", "p13000"} << false << between;
    QTest::newRow("music: the position at the length") << QStringList{"d26000", "p25900", "p26000"} << true << past;
    QTest::newRow("length unknown: never the end, only silence ends it")
        << QStringList{"f4560000-4600000", "p4600"} << false << between;
    QTest::newRow("a frame shown again from before does not go back")
        << QStringList{"d4600", "f4560000-4600000", "f0-40000"} << true << 40 + past;
}

void TestPlaybackWatch::patienceFollowsTheNews()
{
    QFETCH(QStringList, news);
    QFETCH(bool, reachedEnd);
    QFETCH(int, patience);
    PlaybackWatch watch;
    watch.start();
    for (const QString& item : news)
        tell(watch, item);
    QCOMPARE(watch.reachedEnd(), reachedEnd);
    QCOMPARE(watch.patienceMs(), patience);
}

void TestPlaybackWatch::positionThatStandsStillIsNoNews()
{
    PlaybackWatch watch;
    watch.start();
    watch.setDuration(4600);
    // A pipeline stuck before its first frame keeps reporting position 0.
    QVERIFY(!watch.positionReached(0));
    QVERIFY(!watch.positionReached(0));
    QCOMPARE(watch.patienceMs(), PlaybackWatch::kFirstNewsMs);
    QVERIFY(watch.positionReached(100));
    QCOMPARE(watch.patienceMs(), PlaybackWatch::kBetweenNewsMs);
    QVERIFY(!watch.positionReached(100));
    QVERIFY(!watch.positionReached(60));
    QVERIFY(watch.positionReached(200));
    QCOMPARE(watch.reachedMs(), 200);
}

void TestPlaybackWatch::startForgetsTheLastPlayback()
{
    PlaybackWatch watch;
    watch.setDuration(4600);
    watch.frameShown(4560000, 4600000);
    QVERIFY(watch.reachedEnd());
    watch.start();
    QVERIFY(!watch.reachedEnd());
    QCOMPARE(watch.reachedMs(), 0);
    QCOMPARE(watch.patienceMs(), PlaybackWatch::kFirstNewsMs);
    // The length of the media before is forgotten too.
    watch.frameShown(4560000, 4600000);
    QVERIFY(!watch.reachedEnd());
}

QTEST_GUILESS_MAIN(TestPlaybackWatch)
#include "tst_playbackwatch.moc"
