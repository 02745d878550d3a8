#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/Clock.h"
#include "platform/OptionButton.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// Submitting answers, the countdown, a new game and the end of a game.
class TestGame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answerIsJudgedCountedAndTheNextLevelShown_data();
    void answerIsJudgedCountedAndTheNextLevelShown();
    void protocolHoldsEachAnswerAndItsCorrectAnswer();
    void protocolThatCannotBeWrittenLeavesTheAnswerCounted();
    void countdownStartsWithTheFirstAnswerAndTicksDown();
    void timeOutEndsTheGameWithoutRecord();
    void newGameAfterTimeOutRestoresEverythingButTheVerdict();
    void newGameAnsweredNoChangesNothing();
    void lastAnswerAsksForTheNameAndAddsTheEntry_data();
    void lastAnswerAsksForTheNameAndAddsTheEntry();
    void closingTheResultsAfterTheLastAnswerOffersToSaveIt();
    void limitOfOneNeverReachesTheNameBox();
    void scoreLabelWithoutNumberCountsAsZero();

private:
    struct Game;
};

struct TestGame::Game
{
    explicit Game(const Fixture& fx, int levels = 15, int limit = 16)
    {
        writeGameData(fx, levels, limit);
        dialogs.onModal = [this](QDialog& window) {
            if (auto* best = qobject_cast<frmBest*>(&window))
                bestEntries = best->entries();
            else
                window.close(); // the login window: the player is "Человек"
        };
        main.Form_Load();
        dialogs.messages.clear();
        dialogs.modalWindows.clear();
    }
    /// Answers the current question: right selects the correct answer, else a wrong one.
    void answer(bool right)
    {
        for (OptionButton* option : main.options())
            if ((option->text() == state.TrueAnsText) == right) {
                option->setValue(true);
                break;
            }
        main.Command1_Click();
    }
    ScriptedDialogs dialogs;
    FixedRandom random{{0.0f}}; // 1.qs of each level, answers in order 0, Option1 selected
    GameState state;
    frmMain main{state};
    QStringList bestEntries;
};

void TestGame::init()
{
    seams::setDateTimeText(QStringLiteral("01.06.2004"), QStringLiteral("14:05:09"));
}

void TestGame::cleanup()
{
    seams::setDateTimeText(QString(), QString());
}

void TestGame::answerIsJudgedCountedAndTheNextLevelShown_data()
{
    QTest::addColumn<int>("option"); // -1: the pre-selection left as it is
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    // Order 0 shows answer 2, the correct one, on Option2 and pre-selects Option1.
    QTest::newRow("pre-selection unchanged is answer 1, wrong") << -1 << "Ответ ошибочный..." << "0";
    QTest::newRow("Option2 is the correct answer") << 1 << "Ответ правильный..." << "1";
    QTest::newRow("Option4 is wrong") << 3 << "Ответ ошибочный..." << "0";
}

void TestGame::answerIsJudgedCountedAndTheNextLevelShown()
{
    QFETCH(int, option);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    Fixture fx;
    Game g(fx);
    if (option >= 0)
        g.main.options()[option]->setValue(true);
    const QString submitted = option >= 0 ? g.main.options()[option]->text() : g.main.Option1->text();
    g.main.Command1_Click();
    QCOMPARE(g.state.UserAnsText, submitted);
    QCOMPARE(g.main.Label2->text(), verdict);
    QCOMPARE(g.main.Label3->text(), score);
    QCOMPARE(g.state.QuestNumb, 2);
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 2.1"));
    QCOMPARE(g.main.Label4->text(), QStringLiteral("Вопрос № 2"));
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestGame::protocolHoldsEachAnswerAndItsCorrectAnswer()
{
    Fixture fx;
    Game g(fx);
    QVERIFY(!fx.exists(QStringLiteral("system/protocol.bt")));
    g.main.Command1_Click(); // Option1: "Ответ 1.1.1"
    g.answer(true);          // "Ответ 2.1.2"
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")),
             cp1251(QStringLiteral("\r\nОтвет 1.1.1\r\nОтвет 1.1.2\r\nОтвет 2.1.2\r\nОтвет 2.1.2")));
}

void TestGame::protocolThatCannotBeWrittenLeavesTheAnswerCounted()
{
    Fixture fx;
    Game g(fx);
    // A folder stands where the protocol file should be.
    fx.makeFolder(QStringLiteral("system/protocol.bt"));
    g.answer(true);
    QCOMPARE(g.main.Label3->text(), QStringLiteral("1"));
    QCOMPARE(g.state.QuestNumb, 2);
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 2.1"));
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestGame::countdownStartsWithTheFirstAnswerAndTicksDown()
{
    Fixture fx;
    Game g(fx);
    QVERIFY(!g.main.Timer2.isActive());
    QCOMPARE(g.main.Label6->text(), QStringLiteral("Время не идёт"));
    g.answer(false);
    QVERIFY(g.main.Timer2.isActive());
    QCOMPARE(g.main.Timer2.interval(), 1000);
    QCOMPARE(g.main.Label6->text(), QStringLiteral("60"));
    g.main.Timer2_Timer();
    QCOMPARE(g.main.Label6->text(), QStringLiteral("59"));
    g.answer(true);
    QCOMPARE(g.main.Label6->text(), QStringLiteral("60"));
}

void TestGame::timeOutEndsTheGameWithoutRecord()
{
    Fixture fx;
    Game g(fx);
    g.answer(false);
    const QByteArray protocol = fx.bytes(QStringLiteral("system/protocol.bt"));
    bool timerOffWhileBoxOpen = false;
    g.dialogs.onMessage = [&](const ShownMessage&) { timerOffWhileBoxOpen = !g.main.Timer2.isActive(); };
    for (int tick = 1; tick < 60; ++tick)
        g.main.Timer2_Timer();
    QCOMPARE(g.main.Label6->text(), QStringLiteral("1"));
    QVERIFY(g.dialogs.messages.isEmpty());
    g.main.Timer2_Timer();
    QCOMPARE(g.main.Label6->text(), QStringLiteral("^^"));
    QCOMPARE(g.dialogs.messages.size(), 1);
    QCOMPARE(g.dialogs.messages[0].text, QStringLiteral("Время на раздумье закончилось. Вы проиграли..."));
    QCOMPARE(g.dialogs.messages[0].title, QStringLiteral("Всё!"));
    QCOMPARE(g.dialogs.messages[0].icon, MsgIcon::Critical);
    QVERIFY(timerOffWhileBoxOpen);
    QVERIFY(!g.main.Timer2.isActive());
    for (const OptionButton* option : g.main.options())
        QVERIFY(!option->isEnabled());
    for (const QPushButton* button : {g.main.Command1, g.main.Command7, g.main.Command8, g.main.Command9})
        QVERIFY(!button->isEnabled());
    for (const QPushButton* button : {g.main.Command2, g.main.Command3, g.main.Command4, g.main.Command5, g.main.Command6})
        QVERIFY(button->isEnabled());
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")), protocol);
    QVERIFY(g.dialogs.inputs.isEmpty());
}

void TestGame::newGameAfterTimeOutRestoresEverythingButTheVerdict()
{
    Fixture fx;
    Game g(fx);
    g.answer(true);
    g.answer(true);
    for (int tick = 0; tick < 60; ++tick)
        g.main.Timer2_Timer();
    g.dialogs.messages.clear();

    g.dialogs.answerNext(MsgResult::Yes);
    g.main.Command6_Click();
    QCOMPARE(g.dialogs.messages.size(), 1);
    QCOMPARE(g.dialogs.messages[0].text, QStringLiteral("Начать игру заново?"));
    QCOMPARE(g.dialogs.messages[0].title, QStringLiteral("Заново..."));
    QCOMPARE(g.dialogs.messages[0].icon, MsgIcon::Question);
    QCOMPARE(g.dialogs.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(g.state.QuestNumb, 1);
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
    QCOMPARE(g.main.Label3->text(), QStringLiteral("0"));
    QCOMPARE(g.main.Label4->text(), QStringLiteral("Вопрос № 1"));
    QCOMPARE(g.main.Label6->text(), QStringLiteral("Время..."));
    QCOMPARE(g.main.Label2->text(), QStringLiteral("Ответ правильный..."));
    QVERIFY(!g.main.Timer2.isActive());
    for (const OptionButton* option : g.main.options())
        QVERIFY(option->isEnabled());
    for (const QPushButton* button : {g.main.Command1, g.main.Command7, g.main.Command8, g.main.Command9})
        QVERIFY(button->isEnabled());
    QVERIFY(!g.main.Command10->isEnabled());
}

void TestGame::newGameAnsweredNoChangesNothing()
{
    Fixture fx;
    Game g(fx);
    g.answer(true);
    g.dialogs.answerNext(MsgResult::No);
    g.main.Command6_Click();
    QCOMPARE(g.state.QuestNumb, 2);
    QCOMPARE(g.main.Label3->text(), QStringLiteral("1"));
    QCOMPARE(g.main.Label6->text(), QStringLiteral("60"));
    QVERIFY(g.main.Timer2.isActive());
}

void TestGame::lastAnswerAsksForTheNameAndAddsTheEntry_data()
{
    QTest::addColumn<QStringList>("typed"); // empty list: the box keeps its default
    QTest::addColumn<QString>("entry");
    QTest::newRow("name typed") << QStringList{QStringLiteral("Ivan")} << "__7___Ivan___01.06.2004___14:05:09";
    QTest::newRow("cancelled or left empty gives the player's name")
        << QStringList{QString()} << "__7___Человек___01.06.2004___14:05:09";
    QTest::newRow("default name accepted") << QStringList{} << "__7___Человек___01.06.2004___14:05:09";
    QTest::newRow("line breaks and characters the file cannot hold are left out")
        << QStringList{QStringLiteral("Iv\r\nan 中")} << "__7___Ivan ___01.06.2004___14:05:09";
}

void TestGame::lastAnswerAsksForTheNameAndAddsTheEntry()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, entry);
    Fixture fx;
    fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("1"), QStringLiteral("__3___Оля___01.01.2004___10:00:00")});
    writeQuestionBank(fx, 15);
    fx.writeTable(QStringLiteral("texts3.bt"), {QStringLiteral("Рекорды"), QStringLiteral("Сохранить"), QStringLiteral("Удалить")});
    Game g(fx, 15, 16);
    for (const QString& text : typed)
        g.dialogs.typeNext(text);
    // Seven right answers among the fifteen.
    for (int level = 1; level <= 15; ++level) {
        QVERIFY(g.dialogs.inputs.isEmpty());
        g.answer(level % 2 == 1 && level <= 13);
    }
    QCOMPARE(g.state.QuestNumb, 16);
    QCOMPARE(g.main.Label3->text(), QStringLiteral("7"));
    QCOMPARE(g.dialogs.inputs.size(), 1);
    QCOMPARE(g.dialogs.inputs[0].prompt, QStringLiteral("Вы набрали 7 очков. Введите своё имя:"));
    QCOMPARE(g.dialogs.inputs[0].title, QStringLiteral("Представьтесь.."));
    QCOMPARE(g.dialogs.inputs[0].defaultText, QStringLiteral("Человек"));
    QCOMPARE(g.dialogs.modalWindows, QStringList{QStringLiteral("frmBest")});
    QCOMPARE(g.bestEntries, (QStringList{QStringLiteral("__3___Оля___01.01.2004___10:00:00"), entry}));

    QCOMPARE(g.main.Label6->text(), QStringLiteral("/|\\"));
    QCOMPARE(g.main.Label2->text(), QStringLiteral("Вы на всё ответили..."));
    QVERIFY(!g.main.Timer2.isActive());
    for (const OptionButton* option : g.main.options())
        QVERIFY(!option->isEnabled());
    for (const QPushButton* button : {g.main.Command1, g.main.Command7, g.main.Command8, g.main.Command9})
        QVERIFY(!button->isEnabled());
    // The last answer loads no further question, and it is in the protocol.
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 15.1"));
    QVERIFY(fx.text(QStringLiteral("system/protocol.bt")).endsWith(QStringLiteral("\r\nОтвет 15.1.1\r\nОтвет 15.1.2")));
}

void TestGame::closingTheResultsAfterTheLastAnswerOffersToSaveIt()
{
    Fixture fx;
    fx.writeLines(QStringLiteral("top/best.bt"), {QStringLiteral("0")});
    fx.writeTable(QStringLiteral("texts3.bt"), {QStringLiteral("Рекорды"), QStringLiteral("Сохранить"), QStringLiteral("Удалить")});
    Game g(fx, 2, 3);
    // The player closes the results with the close box and answers Да.
    g.dialogs.onModal = [](QDialog& window) { window.close(); };
    g.dialogs.typeNext(QStringLiteral("Оля"));
    g.answer(true);
    g.answer(true);
    QCOMPARE(g.dialogs.messageTexts(), QStringList{QStringLiteral("Сохранить результат?")});
    const QString stored = fx.text(QStringLiteral("top/best.bt"));
    QVERIFY2(stored.startsWith(QStringLiteral("1\r\n__2___Оля___")), qPrintable(stored));
}

void TestGame::limitOfOneNeverReachesTheNameBox()
{
    Fixture fx;
    Game g(fx, 3, 1);
    for (int level = 1; level <= 3; ++level)
        g.answer(true);
    QCOMPARE(g.state.QuestNumb, 4);
    QVERIFY(g.dialogs.inputs.isEmpty());
    QVERIFY(g.dialogs.modalWindows.isEmpty());
    QCOMPARE(g.main.Label2->text(), QStringLiteral("Вы на всё ответили..."));
    QVERIFY(!g.main.Command1->isEnabled());
    QVERIFY(!g.main.Timer2.isActive());
    QCOMPARE(g.main.Label3->text(), QStringLiteral("3"));
}

void TestGame::scoreLabelWithoutNumberCountsAsZero()
{
    Fixture fx;
    QStringList texts = mainTableTexts();
    texts[13] = QStringLiteral("ноль");
    writeGameData(fx, 15, 16);
    fx.writeTable(QStringLiteral("textsKV.bt"), texts);
    GameState state;
    ScriptedDialogs dialogs;
    FixedRandom random({0.0f});
    frmMain main(state);
    main.Form_Load();
    QCOMPARE(main.Label3->text(), QStringLiteral("ноль"));
    main.Option2->setValue(true);
    main.Command1_Click();
    QCOMPARE(main.Label2->text(), QStringLiteral("Ответ правильный..."));
    QCOMPARE(main.Label3->text(), QStringLiteral("1"));
}

VIKTORINA_TEST_MAIN(TestGame)
#include "tst_game.moc"
