// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameState.h"
#include "app/frmLoad.h"
#include "app/frmMain.h"
#include "platform/MediaModule.h"
#include "platform/VideoView.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVideoSink>
#include <QtTest>

// The splash window with its real video: it hands over when the video has really played
// to its end, with the video's pipeline gone, and the music is made only after the login,
// when the main window comes up. Without the media module the game goes on silent.
class TestSplashPlayback : public QObject
{
    Q_OBJECT
private slots:
    void splashHandsOverAtTheEndOfItsVideoWithThePipelineReleased();
    void withoutTheMediaModuleTheSplashHandsOverAndTheGameGoesOnSilent();
};

namespace {

// The media objects a multimedia control holds, and the video views in a window.
QStringList mediaObjects(const MciControl& mmc, const QWidget* display = nullptr)
{
    QStringList found;
    for (QObject* child : mmc.children()) {
        if (qobject_cast<QMediaPlayer*>(child) || qobject_cast<QAudioOutput*>(child) || qobject_cast<QVideoSink*>(child))
            found << QString::fromLatin1(child->metaObject()->className());
    }
    if (display) {
        for (const VideoView* view : display->findChildren<VideoView*>())
            found << QString::fromLatin1(view->metaObject()->className());
    }
    found.sort();
    return found;
}

frmMain* openMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(window))
            return main;
    return nullptr;
}

bool copyBundled(const Fixture& fx, const QString& relative)
{
    fx.writeBytes(relative, QByteArray()); // makes the folders
    QFile::remove(fx.path(relative));
    return QFile::copy(QStringLiteral(VIKTORINA_SOURCE_DATA "/") + relative, fx.path(relative));
}

} // namespace

void TestSplashPlayback::splashHandsOverAtTheEndOfItsVideoWithThePipelineReleased()
{
    Fixture fx;
    writeGameData(fx, 2, 16);
    fx.writeTable(QStringLiteral("texts10.bt"), {QStringLiteral("Заставка")});
    QVERIFY(copyBundled(fx, QStringLiteral("system/videos/Rolik.avi")));
    QVERIFY(copyBundled(fx, QStringLiteral("system/sounds/theme.ogg")));
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);

    // What the splash window showed when its video reported the end.
    int framesAtEnd = -1;
    qint64 lastFrameEndAtEnd = -1;
    QStringList splashMediaWhilePlaying;
    connect(&splash.mmc, &MciControl::Done, &splash, [&] {
        splashMediaWhilePlaying = mediaObjects(splash.mmc, &splash);
        if (const auto* view = splash.findChild<VideoView*>()) {
            framesAtEnd = view->framesShown();
            lastFrameEndAtEnd = view->lastFrameEndUs();
        }
    });

    bool splashHiddenAtLogin = false;
    QStringList splashMediaAtLogin{QStringLiteral("not looked at")};
    QStringList musicAtLogin{QStringLiteral("not looked at")};
    QStringList musicCommandsAtLogin{QStringLiteral("not looked at")};
    QStringList musicInTheMainWindow;
    QStringList musicCommandsInTheMainWindow;
    dialogs.onModal = [&](QDialog& window) {
        if (auto* main = qobject_cast<frmMain*>(&window)) {
            // The music's player is made as soon as the main window's event loop runs.
            QDeadlineTimer deadline(5000);
            while (mediaObjects(main->mmc).isEmpty() && !deadline.hasExpired())
                QTest::qWait(10);
            musicInTheMainWindow = mediaObjects(main->mmc);
            musicCommandsInTheMainWindow = main->mmc.commandLog();
            main->mmc.Command(QStringLiteral("Stop"));
            return;
        }
        splashHiddenAtLogin = !splash.isVisible();
        splashMediaAtLogin = mediaObjects(splash.mmc, &splash);
        if (frmMain* main = openMainWindow()) {
            musicAtLogin = mediaObjects(main->mmc);
            musicCommandsAtLogin = main->mmc.commandLog();
        }
        window.close();
    };

    QVERIFY(splash.Form_Load());
    splash.show();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.modalWindows, (QStringList{QStringLiteral("frmLogin"), QStringLiteral("frmMain")}),
                              30000);

    // The video played in the splash window to its last frame, which ends at 4.6 s.
    QCOMPARE(splashMediaWhilePlaying, (QStringList{QStringLiteral("QAudioOutput"), QStringLiteral("QMediaPlayer"),
                                                   QStringLiteral("QVideoSink"), QStringLiteral("VideoView")}));
    QVERIFY2(framesAtEnd > 20, qPrintable(QString::number(framesAtEnd)));
    QCOMPARE(lastFrameEndAtEnd, 4600000);
    // By the time the login window opens the splash is hidden and its pipeline is gone.
    QVERIFY(splashHiddenAtLogin);
    QCOMPARE(splashMediaAtLogin, QStringList());
    QCOMPARE(splash.mmc.commandLog(),
             (QStringList{QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop")}));
    // Nothing of the music exists while the login window is open; it comes with the main window.
    QCOMPARE(musicAtLogin, QStringList());
    QCOMPARE(musicCommandsAtLogin, QStringList());
    QCOMPARE(musicCommandsInTheMainWindow, (QStringList{QStringLiteral("Open"), QStringLiteral("Play")}));
    QCOMPARE(musicInTheMainWindow, (QStringList{QStringLiteral("QAudioOutput"), QStringLiteral("QMediaPlayer")}));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestSplashPlayback::withoutTheMediaModuleTheSplashHandsOverAndTheGameGoesOnSilent()
{
    Fixture fx;
    writeGameData(fx, 2, 16);
    fx.writeTable(QStringLiteral("texts10.bt"), { QStringLiteral("Заставка") });
    QVERIFY(copyBundled(fx, QStringLiteral("system/videos/Rolik.avi")));
    QVERIFY(copyBundled(fx, QStringLiteral("system/sounds/theme.ogg")));
    QTemporaryDir programFolder; // holds no media module
    seams::setMediaModuleFolder(programFolder.path());
    const auto restore = qScopeGuard([] { seams::setMediaModuleFolder(QString()); });
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^viktorina: no media module, the game "
                                          "plays no sound or video")));
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);

    bool splashHiddenAtLogin = false;
    QStringList splashCommandsAtLogin;
    QStringList musicInTheMainWindow { QStringLiteral("not looked at") };
    QStringList musicCommandsInTheMainWindow;
    bool musicPlayingInTheMainWindow = true;
    dialogs.onModal = [&](QDialog& window) {
        if (auto* main = qobject_cast<frmMain*>(&window)) {
            // The music's "Play" ends as a file that cannot be played would, from the event loop.
            QDeadlineTimer deadline(5000);
            while (main->mmc.isPlaying() && !deadline.hasExpired())
                QTest::qWait(10);
            musicPlayingInTheMainWindow = main->mmc.isPlaying();
            musicInTheMainWindow = mediaObjects(main->mmc);
            musicCommandsInTheMainWindow = main->mmc.commandLog();
            return;
        }
        splashHiddenAtLogin = !splash.isVisible();
        splashCommandsAtLogin = splash.mmc.commandLog();
        window.close();
    };

    QVERIFY(splash.Form_Load());
    splash.show();
    QVERIFY(splash.isVisible()); // the video is there: the splash comes up for it
    QTRY_COMPARE_WITH_TIMEOUT(
        dialogs.modalWindows, (QStringList { QStringLiteral("frmLogin"), QStringLiteral("frmMain") }), 5000);
    QVERIFY(splashHiddenAtLogin);
    QCOMPARE(splashCommandsAtLogin,
        (QStringList { QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop") }));
    QCOMPARE(mediaObjects(splash.mmc, &splash), QStringList());
    QVERIFY(!musicPlayingInTheMainWindow);
    QCOMPARE(musicInTheMainWindow, QStringList());
    QCOMPARE(musicCommandsInTheMainWindow, (QStringList { QStringLiteral("Open"), QStringLiteral("Play") }));
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestSplashPlayback)
#include "tst_splashplayback.moc"
