// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LifelineFixture.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "lifelines/frmTel.h"
#include "lifelines/frmZal.h"
#include "platform/OptionButton.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

/// A main window on question 1 of a three-level game (the game ends on reaching level 3).
struct Game
{
    Game()
    {
        writeMainWindowPosition(fx);
        for (int level = 1; level <= 3; ++level)
            writeQuestion(fx, level, {"Волга", "Дон", "Обь", "Лена"}, QStringLiteral("Обь"));
        state.QuestNumbCaption = QStringLiteral("Вопрос ");
        state.QuestLimit = 3;
        state.QuestNumb = 1;
        main.LoadQuest(1);
    }

    /// Whether Command7, Command8, Command9, Command10 are enabled, as "+" and "-".
    QString lifelines() const
    {
        QString states;
        for (const QPushButton* button : {main.Command7, main.Command8, main.Command9, main.Command10})
            states += button->isEnabled() ? u'+' : u'-';
        return states;
    }

    Fixture fx;
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main{state};
};

} // namespace

class tst_LifelineButtons : public QObject
{
    Q_OBJECT

private slots:
    void lifelinesStartAvailableButTheFourth();
    void phoneButtonIsUsedUpBeforeItsWindowOpens();
    void pollButtonIsUsedUpBeforeItsWindowOpens();
    void usedLifelinesStayUsedOnTheNextQuestion();
    void confirmedNewGameGivesLifelinesBack();
    void refusedNewGameKeepsLifelinesUsed();
    void gameEndTakesLifelinesAway_data();
    void gameEndTakesLifelinesAway();
};

void tst_LifelineButtons::lifelinesStartAvailableButTheFourth()
{
    Game game;
    QCOMPARE(game.lifelines(), QStringLiteral("+++-"));
    QVERIFY(game.dialogs.messages.isEmpty());
}

void tst_LifelineButtons::phoneButtonIsUsedUpBeforeItsWindowOpens()
{
    Game game;
    game.fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    bool enabledWhileOpen = true;
    bool countdownRunning = false;
    game.dialogs.onModal = [&](QDialog& dialog) {
        enabledWhileOpen = game.main.Command8->isEnabled();
        auto& tel = static_cast<frmTel&>(dialog);
        countdownRunning = tel.Timer1.isActive();
        tel.Command3->click();
    };

    game.main.Command8->click();

    QCOMPARE(game.dialogs.modalWindows, QStringList{QStringLiteral("frmTel")});
    QVERIFY(!enabledWhileOpen);
    QVERIFY(countdownRunning);
    QCOMPARE(game.state.TelSeconds, 30);
    QCOMPARE(game.lifelines(), QStringLiteral("+-+-"));
}

void tst_LifelineButtons::pollButtonIsUsedUpBeforeItsWindowOpens()
{
    Game game;
    game.fx.writeTable(QStringLiteral("texts7.bt"), zalTexts());
    bool enabledWhileOpen = true;
    std::array<int, 4> heights{};
    game.dialogs.onModal = [&](QDialog& dialog) {
        enabledWhileOpen = game.main.Command9->isEnabled();
        heights = static_cast<frmZal&>(dialog).barHeights();
    };
    FixedRandom random({valueForDraw(26, 17)});

    game.main.Command9->click();

    QCOMPARE(game.dialogs.modalWindows, QStringList{QStringLiteral("frmZal")});
    QVERIFY(!enabledWhileOpen);
    QCOMPARE(heights, (std::array<int, 4>{21, 21, 21, 2058}));
    QCOMPARE(game.lifelines(), QStringLiteral("++--"));
}

void tst_LifelineButtons::usedLifelinesStayUsedOnTheNextQuestion()
{
    Game game;
    game.main.Command7->click();
    game.main.Command8->click();
    game.main.Command9->click();
    QCOMPARE(game.lifelines(), QStringLiteral("----"));

    game.main.Command1->click();

    QCOMPARE(game.state.QuestNumb, 2);
    QCOMPARE(game.main.Label4->text(), QStringLiteral("Вопрос 2"));
    QCOMPARE(game.lifelines(), QStringLiteral("----"));
    // The answers the fifty-fifty removed come back for the next question.
    for (const OptionButton* option : game.main.options())
        QVERIFY(option->isEnabled());
}

void tst_LifelineButtons::confirmedNewGameGivesLifelinesBack()
{
    Game game;
    game.main.Command7->click();
    game.main.Command8->click();
    game.main.Command9->click();

    game.dialogs.answerNext(MsgResult::Yes);
    game.main.Command6->click();

    QCOMPARE(game.dialogs.messages.last().text, QStringLiteral("Начать игру заново?"));
    QCOMPARE(game.lifelines(), QStringLiteral("+++-"));
    for (const OptionButton* option : game.main.options())
        QVERIFY(option->isEnabled());
}

void tst_LifelineButtons::refusedNewGameKeepsLifelinesUsed()
{
    Game game;
    game.main.Command7->click();
    game.main.Command9->click();

    game.dialogs.answerNext(MsgResult::No);
    game.main.Command6->click();

    QCOMPARE(game.dialogs.messages.last().text, QStringLiteral("Начать игру заново?"));
    QCOMPARE(game.lifelines(), QStringLiteral("-+--"));
}

void tst_LifelineButtons::gameEndTakesLifelinesAway_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("last question answered") << "last answer";
    QTest::newRow("no question for the next level") << "no next level";
    QTest::newRow("answer countdown ran out") << "countdown";
}

void tst_LifelineButtons::gameEndTakesLifelinesAway()
{
    QFETCH(QString, ending);

    Game game;
    game.main.Command7->click();
    QCOMPARE(game.lifelines(), QStringLiteral("-++-"));

    if (ending == QStringLiteral("last answer")) {
        game.main.Command1->click();
        game.main.Command1->click();
        QCOMPARE(game.state.QuestNumb, game.state.QuestLimit);
        QCOMPARE(game.dialogs.modalWindows, QStringList{QStringLiteral("frmBest")});
    } else if (ending == QStringLiteral("no next level")) {
        game.fx.remove(QStringLiteral("questions/L2"));
        game.main.Command1->click();
        QCOMPARE(game.main.Label2->text(), QStringLiteral("Вы на всё ответили..."));
    } else {
        game.main.Label6->setText(QStringLiteral("1"));
        game.main.Timer2_Timer();
        QCOMPARE(game.dialogs.messages.last().text, QStringLiteral("Время на раздумье закончилось. Вы проиграли..."));
    }

    QCOMPARE(game.lifelines(), QStringLiteral("----"));

    // A new game gives them back.
    game.main.Command6->click();
    QCOMPARE(game.lifelines(), QStringLiteral("+++-"));
}

QTEST_MAIN(tst_LifelineButtons)
#include "tst_LifelineButtons.moc"
