// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/Colors.h"
#include "platform/OptionButton.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The main window's load sequence, one row for each way it can stop.
class TestLoadSequence : public QObject
{
    Q_OBJECT
private slots:
    void sequenceStopsAtTheFailingStage_data();
    void sequenceStopsAtTheFailingStage();
    void loginWindowOpensBeforeTitleAndFirstQuestion();
    void tableHeaderTextIsIgnoredAndExtraLinesChangeNothing();
    void emptyTableLineGivesEmptyCaption();
    void tableStoppingInsideItsMapKeepsTheCaptionsBeforeTheGap();
};

void TestLoadSequence::sequenceStopsAtTheFailingStage_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("tableApplied");    // captions of the main text table
    QTest::addColumn<int>("questLimit");
    QTest::addColumn<int>("paletteEntries");    // how many palette entries reached their targets
    QTest::addColumn<bool>("loggedIn");         // login window shown, title and deferred captions set
    QTest::addColumn<bool>("musicStarted");

    const QStringList none;
    QTest::newRow("everything present") << "complete" << none << true << 16 << 43 << true << true;
    QTest::newRow("textsKV.bt missing")
        << "no textsKV" << QStringList{QStringLiteral("Файл textsKV.bt не найден!")} << false << 0 << 0 << false
        << false;
    QTest::newRow("textsKV.bt ends right after line 28")
        << "textsKV without closing line" << none << true << 0 << 0 << false << false;
    QTest::newRow("mx.bt missing") << "no mx" << QStringList{QStringLiteral("Файл mx.bt не найден!")} << true << 0
                                   << 0 << false << false;
    QTest::newRow("mx.bt not a number") << "mx not a number" << none << true << 0 << 0 << false << false;
    QTest::newRow("mx.bt ends after line 3") << "mx without line 4" << none << true << 0 << 0 << false << false;
    QTest::newRow("colors.bt missing") << "no colors" << QStringList{QStringLiteral("Файл colors.bt не найден!")}
                                       << true << 16 << 0 << false << false;
    QTest::newRow("colors.bt with a bad second field") << "colors bad field" << none << true << 16 << 1 << false << false;
    QTest::newRow("colors.bt with 20 entries") << "colors 20" << none << true << 16 << 20 << false << false;
    QTest::newRow("sounds config.bt missing")
        << "no music list" << QStringList{QStringLiteral("Не найден файл sounds\\config.bt!")} << true << 16 << 43
        << true << false;
}

void TestLoadSequence::sequenceStopsAtTheFailingStage()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, messages);
    QFETCH(bool, tableApplied);
    QFETCH(int, questLimit);
    QFETCH(int, paletteEntries);
    QFETCH(bool, loggedIn);
    QFETCH(bool, musicStarted);

    Fixture fx;
    writeGameData(fx, 15, 16);
    if (scenario == QLatin1String("no textsKV"))
        fx.remove(QStringLiteral("system/main/textsKV.bt"));
    else if (scenario == QLatin1String("textsKV without closing line"))
        writeMainTable(fx, 26, false);
    else if (scenario == QLatin1String("no mx"))
        fx.remove(QStringLiteral("system/mx.bt"));
    else if (scenario == QLatin1String("mx not a number"))
        fx.writeLines(QStringLiteral("system/mx.bt"), {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("шестнадцать"), QString()});
    else if (scenario == QLatin1String("mx without line 4"))
        fx.writeLines(QStringLiteral("system/mx.bt"), {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("16")});
    else if (scenario == QLatin1String("no colors"))
        fx.remove(QStringLiteral("system/palette/colors.bt"));
    else if (scenario == QLatin1String("colors bad field"))
        fx.writeLines(QStringLiteral("system/palette/colors.bt"),
                      {QStringLiteral("h"), QStringLiteral("h"), paletteLine(1, 2, 3), QStringLiteral("#0x0000000 плохо")});
    else if (scenario == QLatin1String("colors 20"))
        writePalette(fx, 20);
    else if (scenario == QLatin1String("no music list"))
        fx.remove(QStringLiteral("system/sounds/config.bt"));

    ScriptedDialogs dialogs;
    dialogs.onModal = [](QDialog& login) { login.close(); }; // the player closes the login window
    FixedRandom random({0.0f});
    GameState state;
    frmMain main(state);
    main.Form_Load();

    QCOMPARE(dialogs.messageTexts(), messages);
    for (const ShownMessage& message : dialogs.messages) {
        QCOMPARE(message.title, QStringLiteral("Error"));
        QCOMPARE(message.icon, MsgIcon::Critical);
    }

    const QStringList texts = mainTableTexts();
    QCOMPARE(main.Label2->text(), tableApplied ? texts[12] : QStringLiteral("lblStatAns"));
    QCOMPARE(main.Command2->text(), tableApplied ? texts[14] : QStringLiteral("cmdExit"));
    QCOMPARE(main.Label6->text(), tableApplied ? texts[25] : QStringLiteral("Label6"));
    QCOMPARE(main.Command10->text(), tableApplied ? texts[24] : QStringLiteral("Command10"));
    QCOMPARE(state.QuestLimit, questLimit);

    // Entry k of the fixture palette is (k, 2k, 3k): entry 1 colours the window, entry 2
    // its text, 12 and 20 the backs of Command1 and Command9, 21 Command10, 43 Option4's mask.
    const auto entryColour = [](int k) { return QColor(k, 2 * k, 3 * k); };
    QCOMPARE(backColor(main) == entryColour(1), paletteEntries >= 1);
    QCOMPARE(foreColor(main) == entryColour(2), paletteEntries >= 2);
    QCOMPARE(backColor(*main.Command1) == entryColour(12), paletteEntries >= 12);
    QCOMPARE(backColor(*main.Command9) == entryColour(20), paletteEntries >= 20);
    QCOMPARE(backColor(*main.Command10) == entryColour(21), paletteEntries >= 21);
    QCOMPARE(maskColor(*main.Option4) == entryColour(43), paletteEntries >= 43);

    QCOMPARE(dialogs.modalWindows, loggedIn ? QStringList{QStringLiteral("frmLogin")} : QStringList());
    if (loggedIn) {
        QCOMPARE(main.windowTitle(), QStringLiteral("Викторина - Эрудит - Человек"));
        QCOMPARE(main.Frame1->title(), texts[3]);
        QCOMPARE(main.Frame3->title(), texts[10]);
        QCOMPARE(main.Command1->text(), texts[11]);
        QCOMPARE(state.QuestNumb, 1);
        QCOMPARE(main.Label1->text(), QStringLiteral("Вопрос 1.1"));
        QCOMPARE(main.Option1->text(), QStringLiteral("Ответ 1.1.1"));
        QCOMPARE(main.Label4->text(), QStringLiteral("Вопрос № 1"));
    } else {
        QCOMPARE(main.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(main.Frame1->title(), QStringLiteral("fmQuest"));
        QCOMPARE(main.Option1->text(), QStringLiteral("optAns_1"));
        QCOMPARE(main.Command1->text(), QStringLiteral("cmdOK"));
        QCOMPARE(state.QuestNumb, 0);
        QCOMPARE(main.Label1->text(), tableApplied ? texts[4] : QStringLiteral("lblQuest"));
    }

    if (musicStarted) {
        QCOMPARE(main.mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play")}));
        QCOMPARE(main.mmc.fileName(), fx.path(QStringLiteral("system/sounds/theme.ogg")));
    } else {
        QVERIFY(main.mmc.commandLog().isEmpty());
    }
    // The countdown waits for the first answer.
    QVERIFY(!main.Timer2.isActive());
}

void TestLoadSequence::loginWindowOpensBeforeTitleAndFirstQuestion()
{
    Fixture fx;
    writeGameData(fx, 2, 16);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    QString titleDuringLogin;
    QString frameDuringLogin;
    QString questionDuringLogin;
    dialogs.onModal = [&](QDialog&) {
        titleDuringLogin = main.windowTitle();
        frameDuringLogin = main.Frame1->title();
        questionDuringLogin = main.Label1->text();
        state.PlayerName = QStringLiteral("Иван");
    };
    main.Form_Load();
    QCOMPARE(titleDuringLogin, QStringLiteral("Form1"));
    QCOMPARE(frameDuringLogin, QStringLiteral("fmQuest"));
    QCOMPARE(questionDuringLogin, QStringLiteral("Добро пожаловать"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Викторина - Эрудит - Иван"));
    QCOMPARE(main.Label1->text(), QStringLiteral("Вопрос 1.1"));
}

void TestLoadSequence::tableHeaderTextIsIgnoredAndExtraLinesChangeNothing()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    QStringList lines{QString(), QStringLiteral("Ответить Выход 0 - любые слова")};
    lines += mainTableTexts();
    lines << QStringLiteral("закрывающая строка") << QStringLiteral("лишняя 1") << QStringLiteral("лишняя 2");
    fx.writeLines(QStringLiteral("system/main/textsKV.bt"), lines);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.Form_Load();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(state.TitlePart1, QStringLiteral("Викторина"));
    QCOMPARE(main.Label6->text(), QStringLiteral("Время не идёт"));
    QCOMPARE(main.Command1->text(), QStringLiteral("Ответить"));
}

void TestLoadSequence::emptyTableLineGivesEmptyCaption()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    QStringList texts = mainTableTexts();
    texts[14] = QString(); // Command2
    texts[19] = QString(); // Label5
    fx.writeTable(QStringLiteral("textsKV.bt"), texts);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.Form_Load();
    QCOMPARE(main.Command2->text(), QString());
    QCOMPARE(main.Label5->text(), QString());
    QCOMPARE(main.Command3->text(), QStringLiteral("Справка"));
}

void TestLoadSequence::tableStoppingInsideItsMapKeepsTheCaptionsBeforeTheGap()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    writeMainTable(fx, 16, false); // lines 3 to 18: up to Command3's caption
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.Form_Load();
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.modalWindows.isEmpty());
    QCOMPARE(main.Label1->text(), QStringLiteral("Добро пожаловать"));
    QCOMPARE(main.Label3->text(), QStringLiteral("0"));
    QCOMPARE(main.Command3->text(), QStringLiteral("Справка"));
    QCOMPARE(main.Command4->text(), QStringLiteral("cmdOptions"));
    QCOMPARE(main.Label6->text(), QStringLiteral("Label6"));
    QCOMPARE(state.QuestNumbCaption, QString());
    QCOMPARE(state.QuestLimit, 0);
    QVERIFY(main.mmc.commandLog().isEmpty());
}

VIKTORINA_TEST_MAIN(TestLoadSequence)
#include "tst_loadsequence.moc"
