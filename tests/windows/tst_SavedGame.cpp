// The save slot's format, without a window: the text a game becomes, and the checks a
// file must pass before it counts as a saved game.

#include "formats/FileErrors.h"
#include "formats/SavedGame.h"
#include "support/Fixture.h"

#include <QtTest>

namespace {

SavedGame sampleGame()
{
    SavedGame game;
    game.PlayerName = QStringLiteral("Мирдо");
    game.QuestText = QStringLiteral("Столица Франции?");
    game.AnsText1 = QStringLiteral("Лион");
    game.AnsText2 = QStringLiteral("Париж");
    game.AnsText3 = QStringLiteral("");
    game.AnsText4 = QStringLiteral("Ницца");
    game.TrueAnsText = QStringLiteral("Париж");
    game.score = QStringLiteral("7");
    game.verdict = QStringLiteral("Ответ правильный...");
    game.QuestNumb = -12;
    game.fiftyAvailable = true;
    game.phoneAvailable = false;
    game.pollAvailable = true;
    game.countdown = QStringLiteral("42");
    game.countdownRunning = false;
    return game;
}

const QString kSampleText = QStringLiteral("Мирдо\r\nСтолица Франции?\r\nЛион\r\nПариж\r\n\r\nНицца\r\nПариж\r\n7\r\n"
                                           "Ответ правильный...\r\n-12\r\nTrue\r\nFalse\r\nTrue\r\n42\r\nFalse");

} // namespace

class tst_SavedGame : public QObject
{
    Q_OBJECT

private slots:
    void gameBecomesFifteenLinesWithoutBreakAfterLast() { QCOMPARE(savedGameText(sampleGame()), kSampleText); }

    void writtenGameReadsBackTheSame()
    {
        Fixture fx;
        fx.writeText(QStringLiteral("save/save.bt"), QStringLiteral("old"));
        writeSavedGame(savedGamePath(), sampleGame());
        QCOMPARE(fx.bytes(QStringLiteral("save/save.bt")), cp1251(kSampleText));
        QCOMPARE(readSavedGame(savedGamePath()), sampleGame());
    }

    void whatFollowsTheFifteenthLineIsIgnored_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::newRow("a line break after the last") << QStringLiteral("\r\n");
        QTest::newRow("a sixteenth line") << QStringLiteral("\r\nTrue");
        QTest::newRow("several lines, one of them empty") << QStringLiteral("\r\nещё\r\n\r\n40000\r\n");
    }

    void whatFollowsTheFifteenthLineIsIgnored()
    {
        QFETCH(QString, tail);
        Fixture fx;
        fx.writeText(QStringLiteral("save/save.bt"), kSampleText + tail);
        QCOMPARE(readSavedGame(savedGamePath()), sampleGame());
    }

    void textWithLineBreakIsRefusedAndOldSaveKept_data()
    {
        QTest::addColumn<QString>("breakText");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("LF") << QStringLiteral("\n");
        QTest::newRow("CR") << QStringLiteral("\r");
    }

    void textWithLineBreakIsRefusedAndOldSaveKept()
    {
        QFETCH(QString, breakText);
        Fixture fx;
        fx.writeText(QStringLiteral("save/save.bt"), QStringLiteral("old save"));
        SavedGame game = sampleGame();
        game.PlayerName = QStringLiteral("Ива") + breakText + QStringLiteral("н");
        QVERIFY(!fitsSavedGame(game));
        QVERIFY_THROWS_EXCEPTION(FileError, writeSavedGame(savedGamePath(), game));
        QCOMPARE(fx.bytes(QStringLiteral("save/save.bt")), QByteArray("old save"));
    }

    void missingSlotIsReportedAsMissingFile()
    {
        Fixture fx;
        fx.makeFolder(QStringLiteral("save"));
        QVERIFY_THROWS_EXCEPTION(FileNotFoundError, readSavedGame(savedGamePath()));
        QVERIFY_THROWS_EXCEPTION(FileNotFoundError, writeSavedGame(savedGamePath(), sampleGame()));
        QVERIFY(!fx.exists(QStringLiteral("save/save.bt")));
    }
};

QTEST_MAIN(tst_SavedGame)
#include "tst_SavedGame.moc"
