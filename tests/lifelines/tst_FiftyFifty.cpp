// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LifelineFixture.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "lifelines/FiftyFifty.h"
#include "platform/OptionButton.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <QtTest>

class tst_FiftyFifty : public QObject
{
    Q_OBJECT

private:
    /// The enabled state of Option1..Option4 as a text such as "+--+".
    static QString enabledAnswers(const frmMain& main)
    {
        QString states;
        for (const OptionButton* option : main.options())
            states += option->isEnabled() ? u'+' : u'-';
        return states;
    }

private slots:
    void removesTheTwoWrongAnswersOfTheTable_data();
    void removesTheTwoWrongAnswersOfTheTable();
    void onlyAnExactCaptionCountsAsCorrect_data();
    void onlyAnExactCaptionCountsAsCorrect();
    void firstOfTwoEqualCorrectCaptionsCounts();
    void noMatchingCaptionWithDrawZeroRemovesFirstTwo();
    void selectedAnswerStaysSelectedWhenRemoved();
};

void tst_FiftyFifty::removesTheTwoWrongAnswersOfTheTable_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("answers");

    QTest::newRow("on Option1, draw 0") << 0 << 0 << "+--+";
    QTest::newRow("on Option1, draw 1") << 0 << 1 << "+-+-";
    QTest::newRow("on Option1, draw 2") << 0 << 2 << "++--";
    QTest::newRow("on Option1, draw 3") << 0 << 3 << "++--";
    QTest::newRow("on Option2, draw 0") << 1 << 0 << "-++-";
    QTest::newRow("on Option2, draw 1") << 1 << 1 << "-+-+";
    QTest::newRow("on Option2, draw 2") << 1 << 2 << "++--";
    QTest::newRow("on Option2, draw 3") << 1 << 3 << "++--";
    QTest::newRow("on Option3, draw 0") << 2 << 0 << "-++-";
    QTest::newRow("on Option3, draw 1") << 2 << 1 << "--++";
    QTest::newRow("on Option3, draw 2") << 2 << 2 << "+-+-";
    QTest::newRow("on Option3, draw 3") << 2 << 3 << "+-+-";
    QTest::newRow("on Option4, draw 0") << 3 << 0 << "--++";
    QTest::newRow("on Option4, draw 1") << 3 << 1 << "-+-+";
    QTest::newRow("on Option4, draw 2") << 3 << 2 << "+--+";
    QTest::newRow("on Option4, draw 3") << 3 << 3 << "+--+";
}

void tst_FiftyFifty::removesTheTwoWrongAnswersOfTheTable()
{
    QFETCH(int, correct);
    QFETCH(int, draw);
    QFETCH(QString, answers);

    Fixture fx;
    writeMainWindowPosition(fx);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    const QStringList captions{"Волга", "Дон", "Обь", "Лена"};
    for (int i = 0; i < 4; ++i)
        main.options()[i]->setText(captions[i]);
    state.TrueAnsText = captions[correct];

    FixedRandom random({valueForDraw(3, draw)});
    main.Command7_Click();

    QCOMPARE(state.FiftyDraw, draw);
    QCOMPARE(enabledAnswers(main), answers);
    QVERIFY(!main.Command7->isEnabled());
    QVERIFY(main.Command8->isEnabled());
    QVERIFY(main.Command9->isEnabled());
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_FiftyFifty::onlyAnExactCaptionCountsAsCorrect_data()
{
    QTest::addColumn<QString>("trueAnswer");
    QTest::addColumn<int>("position");

    QTest::newRow("exact on Option2") << "Дон" << 1;
    QTest::newRow("other letter case") << "дон" << 3;
    QTest::newRow("trailing blank") << "Дон " << 3;
    QTest::newRow("leading blank") << " Дон" << 3;
    QTest::newRow("part of a caption") << "До" << 3;
    QTest::newRow("on Option4 is never compared") << "Лена" << 3;
}

void tst_FiftyFifty::onlyAnExactCaptionCountsAsCorrect()
{
    QFETCH(QString, trueAnswer);
    QFETCH(int, position);
    QCOMPARE(correctAnswerPosition({"Волга", "Дон", "Обь", "Лена"}, trueAnswer), position);
}

void tst_FiftyFifty::firstOfTwoEqualCorrectCaptionsCounts()
{
    QCOMPARE(correctAnswerPosition({"Обь", "Дон", "Дон", "Лена"}, QStringLiteral("Дон")), 1);

    // Through the window: with the correct answer on Option2, draw 1 removes Option1 and Option3.
    Fixture fx;
    writeMainWindowPosition(fx);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    const QStringList captions{"Обь", "Дон", "Дон", "Лена"};
    for (int i = 0; i < 4; ++i)
        main.options()[i]->setText(captions[i]);
    state.TrueAnsText = QStringLiteral("Дон");
    FixedRandom random({valueForDraw(3, 1)});
    main.Command7_Click();
    QCOMPARE(enabledAnswers(main), QStringLiteral("-+-+"));
}

void tst_FiftyFifty::noMatchingCaptionWithDrawZeroRemovesFirstTwo()
{
    Fixture fx;
    writeMainWindowPosition(fx);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    const QStringList captions{"Волга", "Дон", "Обь", "Лена"};
    for (int i = 0; i < 4; ++i)
        main.options()[i]->setText(captions[i]);
    state.TrueAnsText = QStringLiteral("Енисей");

    FixedRandom random({valueForDraw(3, 0)});
    main.Command7_Click();

    QCOMPARE(enabledAnswers(main), QStringLiteral("--++"));
    QVERIFY(!main.Command7->isEnabled());
}

void tst_FiftyFifty::selectedAnswerStaysSelectedWhenRemoved()
{
    Fixture fx;
    writeMainWindowPosition(fx);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    const QStringList captions{"Волга", "Дон", "Обь", "Лена"};
    for (int i = 0; i < 4; ++i)
        main.options()[i]->setText(captions[i]);
    state.TrueAnsText = QStringLiteral("Волга");
    main.Option2->setValue(true);

    FixedRandom random({valueForDraw(3, 0)});
    main.Command7_Click();

    QCOMPARE(enabledAnswers(main), QStringLiteral("+--+"));
    QVERIFY(main.Option2->value());
    QVERIFY(!main.Option1->value());

    // The removed answer can still be submitted, and counts as the player's answer.
    main.Command1_Click();
    QCOMPARE(state.UserAnsText, QStringLiteral("Дон"));
}

QTEST_MAIN(tst_FiftyFifty)
#include "tst_FiftyFifty.moc"
