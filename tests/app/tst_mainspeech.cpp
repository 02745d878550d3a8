// What a screen reader is told of the main window: the spoken names of its controls, the
// new question read out once without the player moving, the countdown at 30, 10 and 5
// seconds, and fifty-fifty.

#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/OptionButton.h"
#include "platform/Spoken.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SpokenEvents.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

/// The notice read out for question n.1 of the fixture's bank at a level, with the
/// answers in file order and the answer in place `selected` (1..4) selected.
QString questionNotice(int level, int selected)
{
    return QStringLiteral("notice: Вопрос № %1. Вопрос %1.1 Ответ 1: Ответ %1.1.1. Ответ 2: Ответ %1.1.2. "
                          "Ответ 3: Ответ %1.1.3. Ответ 4: Ответ %1.1.4. Выбран ответ %2.")
        .arg(level)
        .arg(selected);
}

} // namespace

class TestMainSpeech : public QObject
{
    Q_OBJECT
private slots:
    void controlsHaveSpokenNamesRolesAndDescriptions();
    void countdownNameSaysTheSecondsLeft_data();
    void countdownNameSaysTheSecondsLeft();
    void scoreNameFollowsTheScore();
    void firstQuestionIsSpokenOnceTheWindowIsActive();
    void answeredQuestionSpeaksTheNextOneAndFocusesItsSelectedAnswer_data();
    void answeredQuestionSpeaksTheNextOneAndFocusesItsSelectedAnswer();
    void newGameSpeaksTheFirstQuestionAndFocusesItsSelectedAnswer();
    void countdownIsSpokenAtThirtyTenAndFiveSecondsOnly();
    void fiftyFiftySpeaksTheRemovedAnswersAndTabMovesOn_data();
    void fiftyFiftySpeaksTheRemovedAnswersAndTabMovesOn();
    void lifelineDescriptionSaysWhetherItCanBeUsed();
    void phoneAndPollGiveTheFocusBackToTheAnswers_data();
    void phoneAndPollGiveTheFocusBackToTheAnswers();

private:
    struct Game;
};

/// A game of the fixture's bank on its first question, Option1 pre-selected (order 0:
/// the answers in file order, the correct one, "Ответ L.1.2", on Option2).
struct TestMainSpeech::Game
{
    explicit Game(const Fixture& fx)
    {
        writeGameData(fx, 15, 16);
        dialogs.onModal = [](QDialog& window) { window.close(); }; // the login: "Человек"
        main.Form_Load();
    }

    /// Shows the window and makes it the active one, as the load sequence leaves it.
    void activate()
    {
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The notice waiting for the activation is read out just after it.
        QCoreApplication::processEvents();
    }

    ScriptedDialogs dialogs;
    FixedRandom random{{0.0f}};
    GameState state;
    frmMain main{state};
};

void TestMainSpeech::controlsHaveSpokenNamesRolesAndDescriptions()
{
    Fixture fx;
    Game g(fx);
    const auto spoken = [](QObject* control) {
        return QStringLiteral("%1 | %2 | %3")
            .arg(int(spokenRole(control)), 0, 16)
            .arg(spokenName(control), spokenDescription(control));
    };
    const auto expected = [](QAccessible::Role role, const QString& name, const QString& description = QString()) {
        return QStringLiteral("%1 | %2 | %3").arg(int(role), 0, 16).arg(name, description);
    };
    QStringList actual;
    for (QObject* control : std::initializer_list<QObject*>{g.main.Label1, g.main.Option1, g.main.Option2,
             g.main.Option3, g.main.Option4, g.main.Label3, g.main.Label6, g.main.Label4, g.main.Command7,
             g.main.Command8, g.main.Command9, g.main.Command10, g.main.Command1, &g.main.notice()})
        actual << spoken(control);
    const QString available = QStringLiteral("Подсказка доступна");
    QCOMPARE(actual,
             (QStringList{
                 expected(QAccessible::StaticText, QStringLiteral("Вопрос 1.1")),
                 expected(QAccessible::RadioButton, QStringLiteral("Ответ 1.1.1"), QStringLiteral("Вопрос 1.1")),
                 expected(QAccessible::RadioButton, QStringLiteral("Ответ 1.1.2")),
                 expected(QAccessible::RadioButton, QStringLiteral("Ответ 1.1.3")),
                 expected(QAccessible::RadioButton, QStringLiteral("Ответ 1.1.4")),
                 expected(QAccessible::StaticText, QStringLiteral("Ваш счёт: 0")),
                 expected(QAccessible::StaticText, QStringLiteral("Время не идёт")),
                 expected(QAccessible::StaticText, QStringLiteral("Вопрос № 1")),
                 expected(QAccessible::Button, QStringLiteral("50:50"), available),
                 expected(QAccessible::Button, QStringLiteral("Звонок"), available),
                 expected(QAccessible::Button, QStringLiteral("Зал"), available),
                 expected(QAccessible::Button, QStringLiteral("Замена"), QStringLiteral("Подсказка недоступна")),
                 expected(QAccessible::Button, QStringLiteral("Ответить")),
                 expected(QAccessible::Notification, questionNotice(1, 1).mid(8)),
             }));
    // The window shows the captions alone.
    QCOMPARE(g.main.Label3->text(), QStringLiteral("0"));
    QCOMPARE(g.main.notice().isVisible(), false);
}

void TestMainSpeech::countdownNameSaysTheSecondsLeft_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("60") << "60" << "Осталось 60 секунд";
    QTest::newRow("42") << "42" << "Осталось 42 секунды";
    QTest::newRow("21") << "21" << "Осталась 21 секунда";
    QTest::newRow("14") << "14" << "Осталось 14 секунд";
    QTest::newRow("11") << "11" << "Осталось 11 секунд";
    QTest::newRow("3") << "3" << "Осталось 3 секунды";
    QTest::newRow("1") << "1" << "Осталась 1 секунда";
    QTest::newRow("time out") << "^^" << "Время вышло";
    QTest::newRow("game over") << "/|\\" << "Игра окончена";
    QTest::newRow("new game") << "Время..." << "Время...";
}

void TestMainSpeech::countdownNameSaysTheSecondsLeft()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    Fixture fx;
    Game g(fx);
    SpokenEvents events;
    g.main.Label6->setText(shown);
    QCOMPARE(g.main.Label6->text(), shown);
    QCOMPARE(spokenName(g.main.Label6), spoken);
    QCOMPARE(events.starting(QStringLiteral("name: ")), QStringList{QStringLiteral("name: ") + spoken});
}

void TestMainSpeech::scoreNameFollowsTheScore()
{
    Fixture fx;
    Game g(fx);
    SpokenEvents events;
    g.main.Option2->setValue(true); // the correct answer
    g.main.Command1_Click();
    QCOMPARE(g.main.Label3->text(), QStringLiteral("1"));
    QCOMPARE(spokenName(g.main.Label3), QStringLiteral("Ваш счёт: 1"));
    QVERIFY(events.events.contains(QStringLiteral("name: Ваш счёт: 1")));
}

void TestMainSpeech::firstQuestionIsSpokenOnceTheWindowIsActive()
{
    Fixture fx;
    SpokenEvents events;
    Game g(fx);
    // The load sequence loads the first question before the window is shown.
    QVERIFY(g.main.notice().isWaiting());
    QCOMPARE(events.starting(QStringLiteral("notice: ")), QStringList());
    g.activate();
    QCOMPARE(events.starting(QStringLiteral("notice: ")), QStringList{questionNotice(1, 1)});
    QVERIFY(!g.main.notice().isWaiting());
    QCOMPARE(QApplication::focusWidget(), g.main.Option1);
    QCOMPARE(spokenDescription(g.main.Option1), QStringLiteral("Вопрос 1.1"));
}

void TestMainSpeech::answeredQuestionSpeaksTheNextOneAndFocusesItsSelectedAnswer_data()
{
    QTest::addColumn<int>("answered"); // the place of the answer given, with the focus on it
    QTest::addColumn<QStringList>("focus");
    // The next question pre-selects Option1 again.
    QTest::newRow("focus on another answer moves to the selected one")
        << 2 << QStringList{QStringLiteral("focus: Ответ 2.1.1 | Вопрос 2.1")};
    // No focus change to speak: the notice alone reads the question.
    QTest::newRow("focus already on the selected answer stays") << 0 << QStringList();
}

void TestMainSpeech::answeredQuestionSpeaksTheNextOneAndFocusesItsSelectedAnswer()
{
    QFETCH(int, answered);
    QFETCH(QStringList, focus);
    Fixture fx;
    Game g(fx);
    g.activate();
    OptionButton* given = g.main.options()[answered];
    given->setValue(true);
    given->setFocus(Qt::TabFocusReason);
    SpokenEvents events;
    QTest::keyClick(given, Qt::Key_Return);
    QCOMPARE(g.state.QuestNumb, 2);
    QCOMPARE(events.starting(QStringLiteral("focus: ")), focus);
    QCOMPARE(events.starting(QStringLiteral("notice: ")), QStringList{questionNotice(2, 1)});
    QCOMPARE(QApplication::focusWidget(), g.main.Option1);
    // Only the selected answer carries the question.
    QCOMPARE(spokenDescription(g.main.Option1), QStringLiteral("Вопрос 2.1"));
    QCOMPARE(spokenDescription(g.main.options()[answered == 0 ? 2 : answered]), QString());
}

void TestMainSpeech::newGameSpeaksTheFirstQuestionAndFocusesItsSelectedAnswer()
{
    Fixture fx;
    Game g(fx);
    g.activate();
    g.main.Command1_Click();
    g.main.Command6->setFocus(Qt::TabFocusReason);
    SpokenEvents events;
    g.dialogs.answerNext(MsgResult::Yes);
    QTest::keyClick(g.main.Command6, Qt::Key_Space);
    QCOMPARE(g.dialogs.messageTexts(), QStringList{QStringLiteral("Начать игру заново?")});
    QCOMPARE(events.starting(QStringLiteral("notice: ")), QStringList{questionNotice(1, 1)});
    QCOMPARE(events.starting(QStringLiteral("focus: ")), QStringList{QStringLiteral("focus: Ответ 1.1.1 | Вопрос 1.1")});
}

void TestMainSpeech::countdownIsSpokenAtThirtyTenAndFiveSecondsOnly()
{
    Fixture fx;
    Game g(fx);
    g.activate();
    g.main.Command1_Click(); // the countdown starts at 60
    SpokenEvents events;
    for (int tick = 0; tick < 60; ++tick)
        g.main.Timer2_Timer();
    QCOMPARE(events.starting(QStringLiteral("notice: ")),
             (QStringList{QStringLiteral("notice: Осталось 30 секунд"), QStringLiteral("notice: Осталось 10 секунд"),
                          QStringLiteral("notice: Осталось 5 секунд")}));
    // The time-out is a message box, which the reader reads as an alert.
    QCOMPARE(g.dialogs.messageTexts(), QStringList{QStringLiteral("Время на раздумье закончилось. Вы проиграли...")});
    QCOMPARE(g.dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(spokenName(g.main.Label6), QStringLiteral("Время вышло"));
}

void TestMainSpeech::fiftyFiftySpeaksTheRemovedAnswersAndTabMovesOn_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("focus");
    // The correct answer is on Option2.
    QTest::newRow("the selected answer stays")
        << 2 << "notice: Убраны два неверных ответа. Ответ 3: Ответ 1.1.3, ответ 4: Ответ 1.1.4 недоступны."
        << "focus: Ответ 1.1.1 | Вопрос 1.1";
    // Its selection stays too, but the focus goes to the first answer left.
    QTest::newRow("the selected answer is taken away")
        << 0 << "notice: Убраны два неверных ответа. Ответ 1: Ответ 1.1.1, ответ 4: Ответ 1.1.4 недоступны."
        << "focus: Ответ 1.1.2 | ";
}

void TestMainSpeech::fiftyFiftySpeaksTheRemovedAnswersAndTabMovesOn()
{
    QFETCH(int, draw);
    QFETCH(QString, notice);
    QFETCH(QString, focus);
    Fixture fx;
    Game g(fx);
    g.activate();
    FixedRandom drawn{{valueForDraw(3, draw)}};
    g.main.Command7->setFocus(Qt::TabFocusReason);
    SpokenEvents events;
    QTest::keyClick(g.main.Command7, Qt::Key_Space);
    QCOMPARE(events.starting(QStringLiteral("notice: ")), QStringList{notice});
    QStringList unavailable;
    for (OptionButton* option : g.main.options())
        unavailable << (QAccessible::queryAccessibleInterface(option)->state().disabled ? QStringLiteral("-")
                                                                                        : QStringLiteral("+"));
    QCOMPARE(unavailable.join(QString()), draw == 2 ? QStringLiteral("++--") : QStringLiteral("-++-"));
    // The used button gave the focus to the answers, so Tab goes on from there.
    QCOMPARE(events.starting(QStringLiteral("focus: ")), QStringList{focus});
    QWidget* answer = QApplication::focusWidget();
    QTest::keyClick(answer, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g.main.Command8);
}

void TestMainSpeech::lifelineDescriptionSaysWhetherItCanBeUsed()
{
    Fixture fx;
    Game g(fx);
    g.main.Command7_Click();
    QCOMPARE(spokenDescription(g.main.Command7), QStringLiteral("Подсказка недоступна"));
    QCOMPARE(spokenDescription(g.main.Command8), QStringLiteral("Подсказка доступна"));
    g.dialogs.answerNext(MsgResult::Yes);
    g.main.Command6_Click(); // a new game gives the lifelines back
    QCOMPARE(spokenDescription(g.main.Command7), QStringLiteral("Подсказка доступна"));
}

void TestMainSpeech::phoneAndPollGiveTheFocusBackToTheAnswers_data()
{
    QTest::addColumn<int>("lifeline"); // 8: the phone, 9: the poll
    QTest::addColumn<QString>("window");
    QTest::newRow("phone") << 8 << "frmTel";
    QTest::newRow("poll") << 9 << "frmZal";
}

void TestMainSpeech::phoneAndPollGiveTheFocusBackToTheAnswers()
{
    QFETCH(int, lifeline);
    QFETCH(QString, window);
    Fixture fx;
    Game g(fx);
    g.activate();
    QPushButton* button = lifeline == 8 ? g.main.Command8 : g.main.Command9;
    button->setFocus(Qt::TabFocusReason);
    QWidget* focusWhileOpen = nullptr;
    g.dialogs.onModal = [&](QDialog& opened) {
        focusWhileOpen = g.main.focusWidget();
        opened.close();
    };
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(g.dialogs.modalWindows.last(), window); // after the login window
    // The used button would keep the focus and swallow Tab; the selected answer has it.
    QCOMPARE(focusWhileOpen, g.main.Option1);
    QVERIFY(!button->isEnabled());
    QTest::keyClick(g.main.Option1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g.main.Command7);
}

VIKTORINA_TEST_MAIN(TestMainSpeech)
#include "tst_mainspeech.moc"
