// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameState.h"
#include "app/frmMain.h"
#include "lifelines/LifelineFixture.h"
#include "platform/OptionButton.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <map>

// Playing the main window from the keyboard: 1..4 choose an answer, Enter submits it
// unless another button has the focus.
class TestMainKeys : public QObject
{
    Q_OBJECT
private slots:
    void digitSelectsTheAnswerInThatPlace_data();
    void digitSelectsTheAnswerInThatPlace();
    void digitOfADisabledAnswerChangesNothing();
    void enterSubmitsTheSelectedAnswerOnce_data();
    void enterSubmitsTheSelectedAnswerOnce();
    void enterGoesToTheFocusedButton_data();
    void enterGoesToTheFocusedButton();
    void enterAfterTimeOutDoesNothing_data();
    void enterAfterTimeOutDoesNothing();
    void usedLifelineLeavesEnterToTheSubmitButton();

private:
    struct Game;
};

// A game on its first question, the window shown and active so that keys reach the
// control that has the focus, as they do for the player.
struct TestMainKeys::Game
{
    explicit Game(const Fixture& fx)
    {
        writeGameData(fx, 3, 16);
        // The tables of the windows the buttons open, so those open without a message.
        fx.writeTable(QStringLiteral("texts3.bt"), { "Лучшие", "Сохранить", "Закрыть" });
        fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("0\r\n"));
        fx.writeTable(QStringLiteral("texts2.bt"), { "О программе", "Викторина", "Версия", "OK" });
        fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
        dialogs.onModal = [this](QDialog& window) {
            shownWindows << window.metaObject()->className();
            window.close();
        };
        main.Form_Load();
        shownWindows.clear();
        dialogs.messages.clear();
        main.show();
    }
    bool activate() { return QTest::qWaitForWindowActive(&main); }
    /// A key pressed and released on the window, delivered the way the system delivers it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(main.windowHandle(), key, modifiers);
    }
    ScriptedDialogs dialogs;
    FixedRandom random { { 0.0f } }; // 1.qs of each level, answers in file order, Option1 selected
    GameState state;
    frmMain main { state };
    QStringList shownWindows;
};

void TestMainKeys::digitSelectsTheAnswerInThatPlace_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("place");
    QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << 0;
    QTest::newRow("2") << int(Qt::Key_2) << int(Qt::NoModifier) << 1;
    QTest::newRow("3") << int(Qt::Key_3) << int(Qt::NoModifier) << 2;
    QTest::newRow("4") << int(Qt::Key_4) << int(Qt::NoModifier) << 3;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 2;
    QTest::newRow("5 is no answer") << int(Qt::Key_5) << int(Qt::NoModifier) << 0;
    QTest::newRow("Ctrl+4 is no answer key") << int(Qt::Key_4) << int(Qt::ControlModifier) << 0;
}

void TestMainKeys::digitSelectsTheAnswerInThatPlace()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, place);
    Fixture fx;
    Game g(fx);
    QVERIFY(g.activate());
    QVERIFY(g.main.Option1->value()); // the pre-selection

    g.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const auto answers = g.main.options();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(answers[i]->value(), i == place);
    // Selecting is all a digit does.
    QCOMPARE(g.state.QuestNumb, 1);
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestMainKeys::digitOfADisabledAnswerChangesNothing()
{
    Fixture fx;
    Game g(fx);
    QVERIFY(g.activate());
    g.main.Command7_Click(); // fifty-fifty takes two wrong answers away
    const auto answers = g.main.options();
    QList<int> removed;
    for (int i = 0; i < 4; ++i)
        if (!answers[i]->isEnabled())
            removed << i;
    QCOMPARE(removed.size(), 2);
    // The correct answer (Option2) always stays; the other kept one is any of the rest.
    QVERIFY(!removed.contains(1));
    const int kept = 1;
    g.key(Qt::Key(Qt::Key_1 + kept));
    QVERIFY(answers[kept]->value());

    for (int place : removed) {
        g.key(Qt::Key(Qt::Key_1 + place));
        QVERIFY(!answers[place]->value());
        QVERIFY(answers[kept]->value());
    }
}

void TestMainKeys::enterSubmitsTheSelectedAnswerOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestMainKeys::enterSubmitsTheSelectedAnswerOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture fx;
    Game g(fx);
    QVERIFY(g.activate());
    QVERIFY(g.main.Command1->isDefault());

    g.key(Qt::Key_2); // Option2 holds answer 2, the correct one
    QCOMPARE(QApplication::focusWidget(), g.main.Option2);
    // Held down: the first press, then two repeats of the keyboard, then the release.
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::keyPress(g.main.windowHandle(), Qt::Key(key), mods);
    for (int repeat = 0; repeat < 2; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, key, mods, QStringLiteral("\r"), true);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QTest::keyRelease(g.main.windowHandle(), Qt::Key(key), mods);

    QCOMPARE(g.state.UserAnsText, QStringLiteral("Ответ 1.1.2"));
    QCOMPARE(g.main.Label2->text(), QStringLiteral("Ответ правильный..."));
    QCOMPARE(g.main.Label3->text(), QStringLiteral("1"));
    QCOMPARE(g.state.QuestNumb, 2);
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 2.1"));
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")), cp1251(QStringLiteral("\r\nОтвет 1.1.2\r\nОтвет 1.1.2")));
    QVERIFY(g.main.Timer2.isActive());
}

void TestMainKeys::enterGoesToTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("best results") << "Command5" << QStringList { "frmBest" } << QStringList {};
    QTest::newRow("about") << "Command3" << QStringList { "frmHelp" } << QStringList {};
    QTest::newRow("new game, answered No") << "Command6" << QStringList {} << QStringList { "Начать игру заново?" };
    QTest::newRow("phone a friend") << "Command8" << QStringList { "frmTel" } << QStringList {};
}

void TestMainKeys::enterGoesToTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, messages);
    Fixture fx;
    Game g(fx);
    QVERIFY(g.activate());
    g.dialogs.answerNext(MsgResult::No);
    const std::map<QString, QPushButton*> buttons { { "Command3", g.main.Command3 }, { "Command5", g.main.Command5 },
        { "Command6", g.main.Command6 }, { "Command8", g.main.Command8 } };
    QPushButton* focused = buttons.at(button);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);

    g.key(Qt::Key_Return);

    QCOMPARE(g.shownWindows, windows);
    QCOMPARE(g.dialogs.messageTexts(), messages);
    // No answer was given.
    QCOMPARE(g.state.QuestNumb, 1);
    QCOMPARE(g.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
    QVERIFY(!fx.exists(QStringLiteral("system/protocol.bt")));
    QVERIFY(!g.main.Timer2.isActive());
}

void TestMainKeys::enterAfterTimeOutDoesNothing_data()
{
    QTest::addColumn<bool>("submitFocused");
    QTest::newRow("an answer had the focus") << false;
    QTest::newRow("the submit button had the focus") << true;
}

void TestMainKeys::enterAfterTimeOutDoesNothing()
{
    QFETCH(bool, submitFocused);
    Fixture fx;
    Game g(fx);
    QVERIFY(g.activate());
    g.key(Qt::Key_3);
    g.key(Qt::Key_Return); // the first answer starts the countdown
    QCOMPARE(g.state.QuestNumb, 2);
    if (submitFocused)
        g.main.Command1->setFocus(Qt::TabFocusReason);
    else
        g.key(Qt::Key_1);
    g.main.Label6->setText(QStringLiteral("1"));
    g.main.Timer2_Timer();
    QCOMPARE(
        g.dialogs.messageTexts(), QStringList { QStringLiteral("Время на раздумье закончилось. Вы проиграли...") });
    QVERIFY(!g.main.Command1->isEnabled());
    const QByteArray protocol = fx.bytes(QStringLiteral("system/protocol.bt"));

    // The focus did not pass on to a button that Enter would press.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(!qobject_cast<QPushButton*>(focused), focused ? focused->metaObject()->className() : "");
    g.key(Qt::Key_Return);
    g.key(Qt::Key_Enter, Qt::KeypadModifier);
    g.key(Qt::Key_2);

    QCOMPARE(g.dialogs.messages.size(), 1);
    QVERIFY(g.shownWindows.isEmpty());
    QCOMPARE(g.state.QuestNumb, 2);
    QCOMPARE(g.main.Label6->text(), QStringLiteral("^^"));
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")), protocol);
    QVERIFY(g.main.Option1->value());
    QVERIFY(!g.main.Option2->value());
}

void TestMainKeys::usedLifelineLeavesEnterToTheSubmitButton()
{
    Fixture fx;
    Game g(fx);
    QVERIFY(g.activate());
    // The player reaches fifty-fifty with Tab and presses it with Enter.
    g.main.Command7->setFocus(Qt::TabFocusReason);
    g.key(Qt::Key_Return);
    QVERIFY(!g.main.Command7->isEnabled());
    QVERIFY(!g.main.Command8->hasFocus());

    // The next Enter submits, rather than phoning the friend beside it.
    g.key(Qt::Key_Return);
    QVERIFY(g.shownWindows.isEmpty());
    QVERIFY(g.main.Command8->isEnabled());
    QCOMPARE(g.state.QuestNumb, 2);
}

VIKTORINA_TEST_MAIN(TestMainKeys)
#include "tst_mainkeys.moc"
