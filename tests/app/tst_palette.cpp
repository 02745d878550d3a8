#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/FileErrors.h"
#include "formats/Palette.h"
#include "platform/Colors.h"
#include "platform/OptionButton.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class TestPalette : public QObject
{
    Q_OBJECT
private slots:
    void entryLineIsReadByPosition_data();
    void entryLineIsReadByPosition();
    void failureLeavesEarlierEntriesApplied();
    void failureTellsTheLineOfTheEntry_data();
    void failureTellsTheLineOfTheEntry();
    void eachEntryReachesItsTarget();
    void fieldAboveTwoFiftyFiveAppliesAndLoadingGoesOn_data();
    void fieldAboveTwoFiftyFiveAppliesAndLoadingGoesOn();
};

void TestPalette::entryLineIsReadByPosition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("lineEnded");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("color");
    QTest::newRow("pure red with a comment") << "#255000000 фон окна" << true << true << QColor(255, 0, 0);
    QTest::newRow("pure blue, any lead and separator") << "x000000255|" << true << true << QColor(0, 0, 255);
    QTest::newRow("black") << "*000000000-" << true << true << QColor(0, 0, 0);
    QTest::newRow("eleven characters at the end of the file") << "#010020030 " << false << false << QColor();
    QTest::newRow("twelve characters at the end of the file") << "#010020030 x" << false << true << QColor(10, 20, 30);
    QTest::newRow("separator missing") << "#010020030" << true << false << QColor();
    QTest::newRow("red 255") << "#255128064 " << true << true << QColor(255, 128, 64);
    QTest::newRow("red 256 counts as 255") << "#256128064 " << true << true << QColor(255, 128, 64);
    QTest::newRow("green 300 counts as 255") << "#001300003 " << true << true << QColor(1, 255, 3);
    QTest::newRow("blue 999 counts as 255") << "#001002999 " << true << true << QColor(1, 2, 255);
    QTest::newRow("every field above 255") << "#999300256 " << true << true << QColor(255, 255, 255);
    QTest::newRow("letters in a field") << "#abc000000 " << true << false << QColor();
    QTest::newRow("letter in a field") << "#0a0000000 " << true << false << QColor();
    QTest::newRow("blank in a field") << "# 10000000 " << true << false << QColor();
    QTest::newRow("empty line") << "" << true << false << QColor();
}

void TestPalette::entryLineIsReadByPosition()
{
    QFETCH(QString, line);
    QFETCH(bool, lineEnded);
    QFETCH(bool, valid);
    QFETCH(QColor, color);
    if (valid)
        QCOMPARE(QColor(parsePaletteEntry(line, lineEnded)), color);
    else
        QVERIFY_THROWS_EXCEPTION(FileError, parsePaletteEntry(line, lineEnded));
}

void TestPalette::failureLeavesEarlierEntriesApplied()
{
    Fixture fx;
    fx.writeLines(QStringLiteral("colors.bt"), {QStringLiteral("h"), QStringLiteral("h"), paletteLine(1, 2, 3),
                                                paletteLine(4, 5, 6), QStringLiteral("#99x000000 плохое поле")});
    QList<QPair<int, QColor>> applied;
    QVERIFY_THROWS_EXCEPTION(FileError, readPalette(fx.path(QStringLiteral("colors.bt")), [&](int entry, PaletteRgb c) {
        applied << qMakePair(entry, QColor(c));
    }));
    QCOMPARE(applied, (QList<QPair<int, QColor>>{{1, QColor(1, 2, 3)}, {2, QColor(4, 5, 6)}}));

    // The 43rd entry may end the file without a line break only if something follows
    // its eleventh character.
    QStringList lines{QStringLiteral("h"), QStringLiteral("h")};
    for (int k = 1; k <= 42; ++k)
        lines << paletteLine(k, k, k);
    fx.writeText(QStringLiteral("short.bt"), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n#001002003 "));
    int count = 0;
    QVERIFY_THROWS_EXCEPTION(FileError,
                             readPalette(fx.path(QStringLiteral("short.bt")), [&](int, const QColor&) { ++count; }));
    QCOMPARE(count, 42);
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, readPalette(fx.path(QStringLiteral("none.bt")), [](int, const QColor&) {}));
}

void TestPalette::failureTellsTheLineOfTheEntry_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("line");
    QTest::newRow("bad second entry") << QStringList{paletteLine(1, 2, 3), QStringLiteral("#99x000000 плохое поле")} << 4;
    QTest::newRow("twenty entries") << QStringList(20, paletteLine(1, 2, 3)) << 23;
    QTest::newRow("no entry") << QStringList{} << 3;
}

void TestPalette::failureTellsTheLineOfTheEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(int, line);
    Fixture fx;
    fx.writeLines(QStringLiteral("colors.bt"), QStringList{QStringLiteral("h"), QStringLiteral("h")} + entries);
    try {
        readPalette(fx.path(QStringLiteral("colors.bt")), [](int, const QColor&) {});
        QFAIL("a broken palette was read whole");
    } catch (const FileError& failure) {
        QCOMPARE(failure.line(), line);
    }
}

void TestPalette::eachEntryReachesItsTarget()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.Form_Load();
    QVERIFY(dialogs.messages.isEmpty());

    const auto entry = [](int k) { return QColor(k, 2 * k, 3 * k); };
    QCOMPARE(backColor(main), entry(1));
    QCOMPARE(foreColor(main), entry(2));
    QCOMPARE(backColor(*main.Frame1), entry(3));
    QCOMPARE(backColor(*main.Frame2), entry(4));
    QCOMPARE(backColor(*main.Frame3), entry(5));
    QCOMPARE(foreColor(*main.Frame1), entry(6));
    QCOMPARE(foreColor(*main.Frame2), entry(7));
    QCOMPARE(foreColor(*main.Frame3), entry(8));
    QCOMPARE(foreColor(*main.Label1), entry(9));
    QCOMPARE(foreColor(*main.Label2), entry(10));
    QCOMPARE(foreColor(*main.Label3), entry(11));
    const QPushButton* buttons[] = {main.Command1, main.Command2, main.Command3, main.Command4, main.Command5,
                                    main.Command6, main.Command7, main.Command8, main.Command9, main.Command10};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(backColor(*buttons[i]), entry(12 + i));
        QCOMPARE(maskColor(*buttons[i]), entry(22 + i));
    }
    const auto answers = main.options();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(backColor(*answers[i]), entry(32 + i));
        QCOMPARE(foreColor(*answers[i]), entry(36 + i));
        QCOMPARE(maskColor(*answers[i]), entry(40 + i));
    }
    // The labels outside the palette keep their designed colours.
    QCOMPARE(foreColor(*main.Label4), QColor(255, 255, 255));
    QCOMPARE(foreColor(*main.Label5), QColor(255, 128, 0));
    QCOMPARE(foreColor(*main.Label6), QColor(0, 255, 0));
}

void TestPalette::fieldAboveTwoFiftyFiveAppliesAndLoadingGoesOn_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("green"); // the green of the window's back colour; -1: the line stops the loading
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("256") << "256" << 255;
    QTest::newRow("300") << "300" << 255;
    QTest::newRow("999") << "999" << 255;
    QTest::newRow("abc") << "abc" << -1;
}

void TestPalette::fieldAboveTwoFiftyFiveAppliesAndLoadingGoesOn()
{
    QFETCH(QString, field);
    QFETCH(int, green);
    Fixture fx;
    writeGameData(fx, 1, 16);
    QStringList lines{QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("#010") + field + QStringLiteral("030 фон")};
    for (int k = 2; k <= kPaletteEntries; ++k)
        lines << paletteLine(k, 2 * k, 3 * k);
    fx.writeLines(QStringLiteral("system/palette/colors.bt"), lines);

    ScriptedDialogs dialogs;
    dialogs.onModal = [](QDialog& login) { login.close(); };
    FixedRandom random({0.0f});
    GameState state;
    frmMain main(state);
    const QColor designBack = backColor(main);
    main.Form_Load();

    QVERIFY(dialogs.messages.isEmpty());
    if (green < 0) {
        // A field that is not a number ends the load sequence: no login, no question, no music.
        QCOMPARE(backColor(main), designBack);
        QVERIFY(dialogs.modalWindows.isEmpty());
        QCOMPARE(main.Label1->text(), mainTableTexts()[4]);
        QVERIFY(main.mmc.commandLog().isEmpty());
        return;
    }
    QCOMPARE(backColor(main), QColor(10, green, 30));
    QCOMPARE(backColor(*main.Option4), QColor(35, 70, 105));
    QCOMPARE(maskColor(*main.Option4), QColor(43, 86, 129));
    QCOMPARE(dialogs.modalWindows, QStringList{QStringLiteral("frmLogin")});
    QCOMPARE(state.QuestNumb, 1);
    QCOMPARE(main.Label1->text(), QStringLiteral("Вопрос 1.1"));
    QCOMPARE(main.mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play")}));
}

VIKTORINA_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
