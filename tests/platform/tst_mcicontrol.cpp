#include "platform/MciControl.h"
#include "platform/MediaModule.h"
#include "platform/VideoView.h"
#include "support/Fixture.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSink>
#include <QWidget>
#include <QtTest>

// The multimedia control with real playback: whatever the file, "Play" ends in Done, so
// the splash window always hands over to the main window. The media objects live only
// from "Play" to "Stop", and the video is painted from its frames in a plain widget. They
// come from the media module beside the test program, as beside the game.
class TestMciControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void missingFileReportsDoneAtOnce();
    void unplayableFileReportsDone();
    void splashVideoPlaysToItsEnd();
    void stopBeforeTheEndReportsNothing();
    void mediaObjectsLiveFromPlayToStop();
    void framesOfTheVideoAreShownInTheDisplay();
    void playbackWithoutDisplayHasNoVideoBranch();
    void withoutTheMediaModuleEveryPlayReportsDone_data();
    void withoutTheMediaModuleEveryPlayReportsDone();
    void noSoundServerIsToldOnceInALineOfTheGames();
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

// The player, audio outputs and video sinks the control holds, and the video views in a window.
QStringList mediaObjects(const MciControl& mmc, const QWidget& display)
{
    QStringList found;
    for (QObject* child : mmc.children()) {
        if (qobject_cast<QMediaPlayer*>(child) || qobject_cast<QAudioOutput*>(child) || qobject_cast<QVideoSink*>(child))
            found << QString::fromLatin1(child->metaObject()->className());
    }
    for (const VideoView* view : display.findChildren<VideoView*>())
        found << QString::fromLatin1(view->metaObject()->className());
    found.sort();
    return found;
}

// Every message that reaches the handler under the game's own, from the first play on.
QStringList g_messages;
QtMessageHandler g_testHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_messages << message;
    g_testHandler(type, context, message);
}

const QString kSplashVideo = QStringLiteral(VIKTORINA_SOURCE_DATA "/system/videos/Rolik.avi");

} // namespace

void TestMciControl::initTestCase()
{
    // No sound server can be reached, whatever runs on the machine.
    qputenv("PULSE_SERVER", "unix:/nonexistent/viktorina-test/native");
    g_testHandler = qInstallMessageHandler(recordMessage);
}

void TestMciControl::missingFileReportsDoneAtOnce()
{
    Fixture fx;
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    QWidget window;
    play(mmc, fx.path(QStringLiteral("system/videos/Rolik.avi")), &window);
    QCOMPARE(done.count(), 0); // reported from the event loop, not inside the command
    // Nothing to play: no player is made for it, and no video view.
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 1000);
    QTest::qWait(200);
    QCOMPARE(done.count(), 1);
    QVERIFY(!mmc.isPlaying());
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
    // What the display had shown when the end was reported.
    int framesAtDone = -1;
    qint64 lastFrameEndAtDone = -1;
    bool watchReachedEnd = false;
    connect(&mmc, &MciControl::Done, &window, [&] {
        if (const auto* view = window.findChild<VideoView*>()) {
            framesAtDone = view->framesShown();
            lastFrameEndAtDone = view->lastFrameEndUs();
        }
        watchReachedEnd = mmc.playbackWatch().reachedEnd();
    });
    QElapsedTimer clock;
    clock.start();
    play(mmc, kSplashVideo, &window);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    // The bundled video runs for a few seconds; an instant Done would mean it never played.
    QVERIFY2(clock.elapsed() > 2000, qPrintable(QString::number(clock.elapsed())));
    // The end came from the playback itself: the video had run to its 4.6 s, and the
    // display had shown its frames up to the last (115 of them at 25 a second). On a
    // machine so busy that late frames are dropped there are fewer, and the very last
    // may be among them: the last one shown is then one of the final three.
    QVERIFY2(lastFrameEndAtDone > 4600000 - 3 * 40000 && lastFrameEndAtDone <= 4600000,
             qPrintable(QString::number(lastFrameEndAtDone)));
    QVERIFY(watchReachedEnd);
    QVERIFY2(framesAtDone > 20, qPrintable(QString::number(framesAtDone)));
    QCOMPARE(mmc.playbackWatch().reachedMs(), 4600);
    QVERIFY(!mmc.isPlaying());
}

void TestMciControl::stopBeforeTheEndReportsNothing()
{
    QWidget window;
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    play(mmc, kSplashVideo, &window);
    mmc.Command(QStringLiteral("Stop"));
    mmc.setFileName(QString());
    QTest::qWait(500);
    QCOMPARE(done.count(), 0);
    QCOMPARE(mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop")}));
}

void TestMciControl::mediaObjectsLiveFromPlayToStop()
{
    QWidget window;
    window.resize(327, 243);
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    mmc.setDisplay(&window);
    mmc.setFileName(kSplashVideo);
    mmc.Command(QStringLiteral("Open"));
    // Opening a file that is there makes nothing yet: the player comes with "Play".
    QCOMPARE(mediaObjects(mmc, window), QStringList());

    // "Play" returns at once; the player is made when the event loop runs next.
    mmc.Command(QStringLiteral("Play"));
    QVERIFY(mmc.isPlaying());
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(mediaObjects(mmc, window),
                              (QStringList{QStringLiteral("QAudioOutput"), QStringLiteral("QMediaPlayer"),
                                           QStringLiteral("QVideoSink"), QStringLiteral("VideoView")}),
                              5000);
    auto* view = window.findChild<VideoView*>();
    QCOMPARE(view->geometry(), window.rect());
    QTRY_VERIFY_WITH_TIMEOUT(view->framesShown() > 0, 10000);

    // "Stop" releases the whole pipeline at once (not at some later turn of the event
    // loop: the splash window stops its video inside the loop the rest of the game runs in).
    mmc.Command(QStringLiteral("Stop"));
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QVERIFY(!mmc.isPlaying());

    // Stopped before the event loop ran, a playback makes nothing and reports nothing.
    mmc.Command(QStringLiteral("Play"));
    mmc.Command(QStringLiteral("Stop"));
    QTest::qWait(300);
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QCOMPARE(done.count(), 0);

    // Played again, the file gets a new pipeline, which plays it to its end.
    mmc.Command(QStringLiteral("Play"));
    QTRY_COMPARE_WITH_TIMEOUT(mmc.findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly).size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(mmc.playbackWatch().reachedMs(), 4600);
    mmc.Command(QStringLiteral("Stop"));
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QCOMPARE(mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop"),
                                            QStringLiteral("Play"), QStringLiteral("Stop"), QStringLiteral("Play"),
                                            QStringLiteral("Stop")}));
}

void TestMciControl::framesOfTheVideoAreShownInTheDisplay()
{
    QWidget window;
    window.resize(327, 243);
    MciControl mmc;
    play(mmc, kSplashVideo, &window);
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<VideoView*>(), 5000);
    auto* view = window.findChild<VideoView*>();
    // Two seconds in, the title stands over the navy background.
    QTRY_VERIFY_WITH_TIMEOUT(view->framesShown() >= 50, 10000);
    QVERIFY(mmc.isPlaying());
    const QImage shown = window.grab().toImage();
    const QImage frame = view->picture();
    // The video has twice the window's pixels, for screens at twice the scale.
    QCOMPARE(frame.size(), QSize(640, 480));
    QCOMPARE(shown.size(), QSize(327, 243));

    // The window shows the frame, stretched over it: at the corners and the middle the
    // colours are the frame's (smooth scaling may shift a channel by a step or two).
    const QPoint probes[] = {{4, 4}, {322, 4}, {4, 238}, {322, 238}, {163, 200}};
    for (const QPoint& at : probes) {
        const QRgb inWindow = shown.pixel(at);
        const QRgb inFrame = frame.pixel(at.x() * 640 / 327, at.y() * 480 / 243);
        QVERIFY2(std::abs(qRed(inWindow) - qRed(inFrame)) <= 6 && std::abs(qGreen(inWindow) - qGreen(inFrame)) <= 6
                     && std::abs(qBlue(inWindow) - qBlue(inFrame)) <= 6,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // The background is a navy gradient: blue above red and green.
        QVERIFY2(qBlue(inWindow) > qRed(inWindow) + 15 && qBlue(inWindow) > qGreen(inWindow),
                 qPrintable(QStringLiteral("%1,%2: %3 %4 %5")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(qRed(inWindow))
                                .arg(qGreen(inWindow))
                                .arg(qBlue(inWindow))));
    }
    // The gold title: somewhere in its band red stands well above blue.
    bool gold = false;
    for (int x = 40; x < 290 && !gold; ++x)
        for (int y = 70; y < 115 && !gold; ++y)
            gold = qRed(shown.pixel(x, y)) > 180 && qRed(shown.pixel(x, y)) > qBlue(shown.pixel(x, y)) + 80;
    QVERIFY(gold);
    mmc.Command(QStringLiteral("Stop"));
}

void TestMciControl::playbackWithoutDisplayHasNoVideoBranch()
{
    // The music: no display, so no video sink and no view, only the player and its sound.
    QWidget unused;
    MciControl mmc;
    play(mmc, QStringLiteral(VIKTORINA_SOURCE_DATA "/system/sounds/theme.ogg"));
    QTRY_COMPARE_WITH_TIMEOUT(mediaObjects(mmc, unused),
                              (QStringList{QStringLiteral("QAudioOutput"), QStringLiteral("QMediaPlayer")}), 5000);
    // A display set once the playback runs without one gets no view.
    mmc.setDisplay(&unused);
    QCOMPARE(unused.findChildren<VideoView*>().size(), 0);
    mmc.Command(QStringLiteral("Stop"));
    QCOMPARE(mediaObjects(mmc, unused), QStringList());
}

void TestMciControl::withoutTheMediaModuleEveryPlayReportsDone_data()
{
    QTest::addColumn<QByteArray>("moduleBytes"); // empty: no module file at all
    QTest::addColumn<QString>("reason"); // what the warning says after the module's path
    QTest::newRow("no module beside the program") << QByteArray() << QStringLiteral(";");
    QTest::newRow("a module file that is no library") << QByteArray(4096, 'x') << QStringLiteral(": .*ELF");
}

void TestMciControl::withoutTheMediaModuleEveryPlayReportsDone()
{
    QFETCH(QByteArray, moduleBytes);
    QFETCH(QString, reason);
    // A program folder without a usable media module: the bundled video and music are there,
    // but every "Play" ends as for a file that cannot be played, and nothing is made for it.
    QTemporaryDir programFolder;
    QVERIFY(programFolder.isValid());
    if (!moduleBytes.isEmpty()) {
        QFile module(programFolder.filePath(QStringLiteral("viktorina-media.so")));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(moduleBytes);
    }
    seams::setMediaModuleFolder(programFolder.path());
    const auto restore = qScopeGuard([] { seams::setMediaModuleFolder(QString()); });

    QWidget window;
    window.resize(327, 243);
    MciControl mmc;
    QSignalSpy done(&mmc, &MciControl::Done);
    // Told once, with the file looked for; a second playback asks no more.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^viktorina: no media module, the game plays no sound or "
                                          "video \\(.*")
            + QRegularExpression::escape(programFolder.path() + "/viktorina-media.so") + reason));
    play(mmc, kSplashVideo, &window);
    QVERIFY(mmc.isPlaying());
    QCOMPARE(done.count(), 0); // reported from the event loop, as for an unplayable file
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 1000);
    QVERIFY(!mmc.isPlaying());
    QVERIFY(!mmc.isMediaPlaying());
    QCOMPARE(mediaObjects(mmc, window), QStringList());

    QTest::failOnWarning(QRegularExpression(QStringLiteral("no media module")));
    mmc.Command(QStringLiteral("Stop"));
    play(mmc, QStringLiteral(VIKTORINA_SOURCE_DATA "/system/sounds/theme.ogg"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 1000);
    QTest::qWait(200);
    QCOMPARE(done.count(), 2);
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QVERIFY(!mmc.isMuted());

    // In the program's own folder the module is there again, and the video gets its player.
    seams::setMediaModuleFolder(QString());
    mmc.Command(QStringLiteral("Stop"));
    play(mmc, kSplashVideo, &window);
    QTRY_COMPARE_WITH_TIMEOUT(mmc.findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly).size(), 1, 5000);
    mmc.Command(QStringLiteral("Stop"));
    QCOMPARE(mediaObjects(mmc, window), QStringList());
    QCOMPARE(done.count(), 2);
}

void TestMciControl::noSoundServerIsToldOnceInALineOfTheGames()
{
    for (int round = 0; round < 2; ++round) {
        MciControl mmc;
        QSignalSpy done(&mmc, &MciControl::Done);
        play(mmc, QStringLiteral(VIKTORINA_SOURCE_DATA "/system/sounds/theme.ogg"));
        QTest::qWait(1500);
        mmc.Command(QStringLiteral("Stop"));
    }
    const QStringList told = g_messages.filter(QStringLiteral("звук недоступен"));
    QCOMPARE(told, QStringList{QStringLiteral("viktorina: звук недоступен: нет связи со звуковым сервером")});
    QCOMPARE(g_messages.filter(QStringLiteral("pa_context_connect")), QStringList());
    QCOMPARE(g_messages.filter(QStringLiteral("Failed to connect")), QStringList());
}

QTEST_MAIN(TestMciControl)
#include "tst_mcicontrol.moc"
