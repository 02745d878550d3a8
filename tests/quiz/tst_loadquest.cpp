// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/OptionButton.h"
#include "quiz/AnswerOrder.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>

class TestLoadQuest : public QObject
{
    Q_OBJECT
private slots:
    void answerOrderLaysOutAnswersAndPreselects_data();
    void answerOrderLaysOutAnswersAndPreselects();
    void pickedFileFollowsTheDraw_data();
    void pickedFileFollowsTheDraw();
    void firstFileIsPickedAboutThreeTimesAsOftenAsTheLast();
    void missingLevelFolderMeansAllAnswered();
    void missingQuestionFileShowsFileError_data();
    void missingQuestionFileShowsFileError();
    void shortQuestionFileKeepsTheOldScreen();
    void fileAddedOrRemovedBetweenAnswersIsSeenByTheNextQuestion();
};

namespace {

struct Window
{
    explicit Window(const Fixture& fx, int levels = 3)
    {
        writeGameData(fx, levels, 16);
        main.Form_Load();
        dialogs.messages.clear();
    }
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main{state};
};

QStringList captions(const frmMain& main)
{
    QStringList list;
    for (const OptionButton* option : main.options())
        list << option->text();
    return list;
}

int selectedOption(const frmMain& main)
{
    const auto buttons = main.options();
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->value())
            return i;
    return -1;
}

/// Sets a folder's modification time an hour back, as for a bank copied long ago, so
/// that its question count may be kept between answers.
void settle(const QString& folder)
{
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0);
}

} // namespace

void TestLoadQuest::answerOrderLaysOutAnswersAndPreselects_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("preselected");
    QTest::newRow("0") << 0 << QList<int>{1, 2, 3, 4} << 0;
    QTest::newRow("1") << 1 << QList<int>{1, 2, 4, 3} << 0;
    QTest::newRow("2") << 2 << QList<int>{1, 3, 4, 2} << 1;
    QTest::newRow("3") << 3 << QList<int>{1, 3, 2, 4} << 1;
    QTest::newRow("4") << 4 << QList<int>{1, 4, 2, 3} << 2;
    QTest::newRow("5") << 5 << QList<int>{1, 4, 3, 2} << 2;
    QTest::newRow("6") << 6 << QList<int>{2, 3, 4, 1} << 3;
    QTest::newRow("7") << 7 << QList<int>{2, 4, 1, 3} << 3;
    QTest::newRow("8") << 8 << QList<int>{2, 1, 4, 3} << 3;
}

void TestLoadQuest::answerOrderLaysOutAnswersAndPreselects()
{
    QFETCH(int, code);
    QFETCH(QList<int>, answers);
    QFETCH(int, preselected);
    Fixture fx;
    Window w(fx);
    // The first draw picks the file (one file: always 1.qs), the second the order.
    FixedRandom random({0.3f, valueForDraw(8, code)});
    w.main.LoadQuest(2);
    QCOMPARE(w.state.AnsOrder, code);
    QStringList expected;
    for (int answer : answers)
        expected << QStringLiteral("Ответ 2.1.%1").arg(answer);
    QCOMPARE(captions(w.main), expected);
    QCOMPARE(selectedOption(w.main), preselected);
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 2.1"));
    QCOMPARE(w.main.Label4->text(), QStringLiteral("Вопрос № 2"));
    QCOMPARE(w.state.TrueAnsText, QStringLiteral("Ответ 2.1.2"));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void TestLoadQuest::pickedFileFollowsTheDraw_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("picked");
    QTest::newRow("3 files, 0.0 gives 0, taken as 1") << 3 << 0.0f << 1;
    QTest::newRow("3 files, 0.16 gives 0, taken as 1") << 3 << 0.16f << 1;
    QTest::newRow("3 files, 0.17 gives 1") << 3 << 0.17f << 1;
    QTest::newRow("3 files, 0.5 is 1.5, to 2") << 3 << 0.5f << 2;
    QTest::newRow("3 files, 0.84 gives 3") << 3 << 0.84f << 3;
    QTest::newRow("3 files, 0.99 gives 3") << 3 << 0.99f << 3;
    QTest::newRow("1 file, 0.99 gives 1") << 1 << 0.99f << 1;
}

void TestLoadQuest::pickedFileFollowsTheDraw()
{
    QFETCH(int, files);
    QFETCH(float, r);
    QFETCH(int, picked);
    Fixture fx;
    Window w(fx);
    for (int n = 1; n <= files; ++n)
        fx.writeQuestion(3, n, bankQuestion(3, n));
    FixedRandom random({r, 0.0f});
    w.main.LoadQuest(3);
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 3.%1").arg(picked));
}

void TestLoadQuest::firstFileIsPickedAboutThreeTimesAsOftenAsTheLast()
{
    Fixture fx;
    Window w(fx);
    for (int n = 1; n <= 3; ++n)
        fx.writeQuestion(3, n, bankQuestion(3, n));
    QMap<QString, int> counts;
    for (int i = 0; i < 3000; ++i) {
        w.main.LoadQuest(3);
        ++counts[w.main.Label1->text()];
    }
    // Expected shares 1/2, 1/3 and 1/6: about 1500, 1000 and 500.
    const int first = counts.value(QStringLiteral("Вопрос 3.1"));
    const int second = counts.value(QStringLiteral("Вопрос 3.2"));
    const int third = counts.value(QStringLiteral("Вопрос 3.3"));
    QCOMPARE(first + second + third, 3000);
    QVERIFY2(first > 1350 && first < 1650, qPrintable(QString::number(first)));
    QVERIFY2(second > 880 && second < 1120, qPrintable(QString::number(second)));
    QVERIFY2(third > 400 && third < 600, qPrintable(QString::number(third)));
}

void TestLoadQuest::missingLevelFolderMeansAllAnswered()
{
    Fixture fx;
    Window w(fx, 2);
    w.main.Timer2.start();
    w.main.LoadQuest(3);
    QVERIFY(w.dialogs.messages.isEmpty());
    QCOMPARE(w.main.Label2->text(), QStringLiteral("Вы на всё ответили..."));
    for (const OptionButton* option : w.main.options())
        QVERIFY(!option->isEnabled());
    for (const QPushButton* button : {w.main.Command1, w.main.Command7, w.main.Command8, w.main.Command9})
        QVERIFY(!button->isEnabled());
    for (const QPushButton* button : {w.main.Command2, w.main.Command3, w.main.Command4, w.main.Command5, w.main.Command6})
        QVERIFY(button->isEnabled());
    QVERIFY(!w.main.Timer2.isActive());
    // The number label still shows the level before.
    QCOMPARE(w.main.Label4->text(), QStringLiteral("Вопрос № 1"));
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
}

void TestLoadQuest::missingQuestionFileShowsFileError_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("empty level folder: 1.qs is looked for") << QStringList{};
    QTest::newRow("files not numbered from 1") << QStringList{QStringLiteral("2.qs"), QStringLiteral("3.qs")};
    QTest::newRow("other files do not count") << QStringList{QStringLiteral("readme.txt")};
}

void TestLoadQuest::missingQuestionFileShowsFileError()
{
    QFETCH(QStringList, files);
    Fixture fx;
    Window w(fx);
    fx.remove(QStringLiteral("questions/L3"));
    fx.makeFolder(QStringLiteral("questions/L3"));
    for (const QString& file : files)
        fx.writeLines(QStringLiteral("questions/L3/") + file, bankQuestion(3, 9));
    FixedRandom random({0.1f, 0.0f});
    w.main.LoadQuest(3);
    QCOMPARE(w.dialogs.messageTexts(), QStringList{QStringLiteral("Ошибка файла!")});
    QCOMPARE(w.dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(w.dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
    QCOMPARE(w.main.Label4->text(), QStringLiteral("Вопрос № 3"));
    QVERIFY(w.main.Option1->isEnabled());
}

void TestLoadQuest::shortQuestionFileKeepsTheOldScreen()
{
    Fixture fx;
    Window w(fx);
    fx.writeQuestion(3, 1, {QStringLiteral("Короткий вопрос"), QStringLiteral("А"), QStringLiteral("Б"),
                            QStringLiteral("В")});
    const QStringList before = captions(w.main);
    w.main.LoadQuest(3);
    QVERIFY(w.dialogs.messages.isEmpty());
    // The lines read replace the shared values, but the screen still shows question 1.
    QCOMPARE(w.state.QuestText, QStringLiteral("Короткий вопрос"));
    QCOMPARE(w.state.AnsText3, QStringLiteral("В"));
    QCOMPARE(w.state.AnsText4, QStringLiteral("Ответ 1.1.4"));
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
    QCOMPARE(captions(w.main), before);
}

void TestLoadQuest::fileAddedOrRemovedBetweenAnswersIsSeenByTheNextQuestion()
{
    Fixture fx;
    Window w(fx);
    for (int n = 1; n <= 3; ++n)
        fx.writeQuestion(2, n, bankQuestion(2, n));
    const QString level2 = fx.path(QStringLiteral("questions/L2"));
    settle(level2);
    // Every draw picks the last file of the level, whatever its count.
    FixedRandom random({0.99f});
    const auto answerFirstQuestion = [&] {
        w.main.Command6->click(); // a new game: level 1 again
        QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 1.1"));
        w.main.Command1->click();
        QCOMPARE(w.main.Label4->text(), QStringLiteral("Вопрос № 2"));
    };

    answerFirstQuestion();
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 2.3"));
    answerFirstQuestion();
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 2.3"));

    fx.writeQuestion(2, 4, bankQuestion(2, 4));
    answerFirstQuestion();
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 2.4"));

    settle(level2);
    answerFirstQuestion();
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 2.4"));
    fx.remove(QStringLiteral("questions/L2/4.qs"));
    fx.remove(QStringLiteral("questions/L2/3.qs"));
    answerFirstQuestion();
    QCOMPARE(w.main.Label1->text(), QStringLiteral("Вопрос 2.2"));
    QVERIFY(w.dialogs.messageTexts().filter(QStringLiteral("Ошибка файла!")).isEmpty());
}

VIKTORINA_TEST_MAIN(TestLoadQuest)
#include "tst_loadquest.moc"
