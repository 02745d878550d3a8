#include "platform/MciControl.h"
#include "support/Fixture.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

// The multimedia control with real playback: whatever the file, "Play" ends in Done, so
// the splash window always hands over to the main window.
class TestMciControl : public QObject
{
    Q_OBJECT
private slots:
    void missingFileReportsDoneAtOnce();
    void unplayableFileReportsDone();
    void splashVideoPlaysToItsEnd();
    void stopBeforeTheEndReportsNothing();
};

namespace {

void play(MciControl& mmc, const QString& file, QWidget* display = nullptr)
{
    mmc.setWait(true);
    mmc.setShareable(false);
    mmc.setFileName(file);
    mmc.Command(QStringLiteral("Open"));
    mmc.Command(QStringLiteral("Play"));
    if (display)
        mmc.setDisplay(display);
}

} // namespace

void TestMciControl::missingFileReportsDoneAtOnce()
{
    Fixture fx;
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    play(mmc, fx.path(QStringLiteral("system/videos/Rolik.avi")));
    QCOMPARE(done.count(), 0); // reported from the event loop, not inside the command
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 1000);
    QTest::qWait(200);
    QCOMPARE(done.count(), 1);
}

void TestMciControl::unplayableFileReportsDone()
{
    Fixture fx;
    fx.writeBytes(QStringLiteral("system/videos/Rolik.avi"), QByteArray(4096, 'x'));
    QWidget window;
    window.resize(320, 240);
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    play(mmc, fx.path(QStringLiteral("system/videos/Rolik.avi")), &window);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
}

void TestMciControl::splashVideoPlaysToItsEnd()
{
    QWidget window; // not shown: the video plays to its end all the same
    window.resize(327, 243);
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    QElapsedTimer clock;
    clock.start();
    play(mmc, QStringLiteral(VIKTORINA_SOURCE_DATA "/system/videos/Rolik.avi"), &window);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // The bundled video runs for a few seconds; an instant Done would mean it never played.
    QVERIFY2(clock.elapsed() > 2000, qPrintable(QString::number(clock.elapsed())));
}

void TestMciControl::stopBeforeTheEndReportsNothing()
{
    QWidget window;
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    play(mmc, QStringLiteral(VIKTORINA_SOURCE_DATA "/system/videos/Rolik.avi"), &window);
    mmc.Command(QStringLiteral("Stop"));
    mmc.setFileName(QString());
    QTest::qWait(500);
    QCOMPARE(done.count(), 0);
    QCOMPARE(mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop")}));
}

QTEST_MAIN(TestMciControl)
#include "tst_mcicontrol.moc"
