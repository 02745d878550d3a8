#include "app/GameState.h"
#include "app/GameUsage.h"
#include "app/MusicOption.h"
#include "app/MusicSwitch.h"
#include "app/frmLoad.h"
#include "app/frmMain.h"
#include "formats/CommandLine.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QCommandLineParser>
#include <QFile>

// The background music with real playback: the M key, the choice kept in the user's
// settings file from one start to the next, and --no-music.
class TestMusic : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void musicKeyStopsTheMusicAndStartsItAgain_data();
    void musicKeyStopsTheMusicAndStartsItAgain();
    void choiceOfSilenceHoldsAtTheNextStart();
    void musicKeyBeforeTheMusicStepOnlyStoresTheChoice();
    void noMusicOptionStartsSilentAndKeepsTheStoredChoice_data();
    void noMusicOptionStartsSilentAndKeepsTheStoredChoice();
};

namespace {

/// The user's settings file, in the temporary settings folder of this test program.
QString settingsFile()
{
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/viktorina/viktorina.conf");
}

QByteArray settingsBytes()
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kMusicOff = "[sound]\nmusic=false\n";
const QByteArray kMusicOn = "[sound]\nmusic=true\n";

/// Everything a start reads, with the bundled music and video.
void writeStartData(const Fixture& fx)
{
    writeGameData(fx, 2, 16);
    fx.writeTable(QStringLiteral("texts10.bt"), {QStringLiteral("Викторина")});
    for (const char* file : {"system/sounds/theme.ogg", "system/videos/Rolik.avi"}) {
        QFile bundled(QStringLiteral(VIKTORINA_SOURCE_DATA "/") + QLatin1String(file));
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        fx.writeBytes(QLatin1String(file), bundled.readAll());
    }
}

/// A main window through its load sequence, the login closed at once: the music step
/// has run when it is made.
struct Game
{
    Game()
    {
        dialogs.onModal = [](QDialog& window) { window.close(); };
        main.Form_Load();
    }
    /// The key of M (on the Latin layout, or Ь on the Russian one) pressed and released.
    void key(int key = Qt::Key_M)
    {
        const QString text = key == Qt::Key_M ? QStringLiteral("m") : QStringLiteral("ь");
        QTest::sendKeyEvent(QTest::Click, main.Label1, Qt::Key(key), text, Qt::NoModifier);
    }
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main{state};
};

/// Whether the splash of a start plays its video muted.
bool splashIsMuted()
{
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return false;
    return splash.mmc.isMuted();
}

} // namespace

void TestMusic::init()
{
    QFile::remove(settingsFile());
    MusicSwitch::setRunSilenced(false);
}

void TestMusic::musicKeyStopsTheMusicAndStartsItAgain_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("M") << int(Qt::Key_M);
    QTest::newRow("Ь, M on the Russian layout") << 0x042c;
}

void TestMusic::musicKeyStopsTheMusicAndStartsItAgain()
{
    QFETCH(int, key);
    Fixture fx;
    writeStartData(fx);
    Game g;
    QCOMPARE(g.main.mmc.fileName(), fx.path(QStringLiteral("system/sounds/theme.ogg")));
    QTRY_VERIFY_WITH_TIMEOUT(g.main.mmc.isMediaPlaying(), 10000);
    QVERIFY(!g.main.mmc.isMuted());

    g.key(key);
    QTRY_VERIFY(!g.main.mmc.isMediaPlaying());
    QCOMPARE(settingsBytes(), kMusicOff);
    QTest::qWait(300);
    QVERIFY(!g.main.mmc.isMediaPlaying());

    g.key(key);
    QTRY_VERIFY_WITH_TIMEOUT(g.main.mmc.isMediaPlaying(), 10000);
    QCOMPARE(settingsBytes(), kMusicOn);
    // Opened afresh, the music plays from its beginning.
    QCOMPARE(g.main.mmc.commandLog(),
             (QStringList{"Open", "Play", "Stop", "Open", "Play"}));
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestMusic::choiceOfSilenceHoldsAtTheNextStart()
{
    Fixture fx;
    writeStartData(fx);
    QVERIFY(!splashIsMuted());
    {
        Game first;
        QTRY_VERIFY_WITH_TIMEOUT(first.main.mmc.isMediaPlaying(), 10000);
        first.key();
        QTRY_VERIFY(!first.main.mmc.isMediaPlaying());
    }
    QCOMPARE(settingsBytes(), kMusicOff);

    // The next start: the splash plays muted, and the music step plays nothing.
    QVERIFY(splashIsMuted());
    Game next;
    QTest::qWait(500);
    QVERIFY(!next.main.mmc.isMediaPlaying());
    QVERIFY(next.main.mmc.commandLog().isEmpty());
    QCOMPARE(next.main.mmc.fileName(), fx.path(QStringLiteral("system/sounds/theme.ogg")));

    next.key();
    QTRY_VERIFY_WITH_TIMEOUT(next.main.mmc.isMediaPlaying(), 10000);
    QCOMPARE(settingsBytes(), kMusicOn);
    QVERIFY(!splashIsMuted());
}

void TestMusic::musicKeyBeforeTheMusicStepOnlyStoresTheChoice()
{
    Fixture fx;
    writeStartData(fx);
    fx.remove(QStringLiteral("system/sounds/config.bt"));
    Game g;
    QCOMPARE(g.dialogs.messageTexts(), QStringList{QStringLiteral("Не найден файл sounds\\config.bt!")});

    g.key();
    QCOMPARE(settingsBytes(), kMusicOff);
    g.key();
    QCOMPARE(settingsBytes(), kMusicOn);
    // There is no music to stop or start; only the stop is given, which does nothing.
    QCOMPARE(g.main.mmc.commandLog(), QStringList{"Stop"});
    QVERIFY(!g.main.mmc.isMediaPlaying());
    QCOMPARE(g.dialogs.messages.size(), 1);
}

void TestMusic::noMusicOptionStartsSilentAndKeepsTheStoredChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("silent");
    QTest::newRow("no option") << QStringList{"viktorina"} << false;
    QTest::newRow("--no-music") << QStringList{"viktorina", "--no-music"} << true;
}

void TestMusic::noMusicOptionStartsSilentAndKeepsTheStoredChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, silent);
    Fixture fx;
    writeStartData(fx);
    QString printed;
    QTextStream out(&printed);
    QTextStream err(&printed);
    const CommandLine commandLine = parseCommandLine(arguments, gameUsage(), out, err);
    QVERIFY2(!commandLine.exitCode, qPrintable(printed));
    applyMusicOption(commandLine.setOptions);

    QCOMPARE(splashIsMuted(), silent);
    Game g;
    if (silent) {
        QTest::qWait(500);
        QVERIFY(!g.main.mmc.isMediaPlaying());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(g.main.mmc.isMediaPlaying(), 10000);
    }
    // The option holds for this start only: nothing is stored.
    QVERIFY(!QFile::exists(settingsFile()));

    // M after a silent start plays the music, and stores that.
    g.key();
    if (silent) {
        QTRY_VERIFY_WITH_TIMEOUT(g.main.mmc.isMediaPlaying(), 10000);
        QCOMPARE(settingsBytes(), kMusicOn);
        QVERIFY(!splashIsMuted());
    } else {
        QTRY_VERIFY(!g.main.mmc.isMediaPlaying());
        QCOMPARE(settingsBytes(), kMusicOff);
    }
}

// Real playback, unlike the other widget tests, and a settings folder of its own.
int main(int argc, char** argv)
{
    QTemporaryDir settingsFolder;
    useTemporarySettingsFolder(settingsFolder);
    QApplication app(argc, argv);
    TestMusic test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_music.moc"
