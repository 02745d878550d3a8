// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LifelineFixture.h"
#include "app/GameState.h"
#include "lifelines/PollPatterns.h"
#include "lifelines/frmZal.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "support/ScriptedDialogs.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

using Heights = std::array<int, 4>;
Q_DECLARE_METATYPE(Heights)

class tst_frmZal : public QObject
{
    Q_OBJECT

private slots:
    void tableCaptionsGoToTheirControls();
    void barsTakeTheDrawnPatternInTwips_data();
    void barsTakeTheDrawnPatternInTwips();
    void drawPastTheTableShowsTheLastPattern();
    void missingTableLeavesFourFullBars();
    void shortTableLeavesFourFullBarsSilently_data();
    void shortTableLeavesFourFullBarsSilently();
};

void tst_frmZal::tableCaptionsGoToTheirControls()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts7.bt"), zalTexts());
    ScriptedDialogs dialogs;
    GameState state;
    FixedRandom random({valueForDraw(26, 3)});
    frmZal poll(state);

    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(poll.windowTitle(), QStringLiteral("Помощь зала"));
    QCOMPARE(poll.Label1->text(), QStringLiteral("Зал проголосовал так:"));
    const QStringList captions{"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(poll.Label2[i]->text(), captions[i]);
    QCOMPARE(backColor(poll), systemMenuText());
    QCOMPARE(foreColor(*poll.Label2[0]), QColor(0, 0, 255));
    QCOMPARE(backColor(*poll.Shape1), QColor(255, 0, 0));
}

void tst_frmZal::barsTakeTheDrawnPatternInTwips_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<Heights>("heights");

    QTest::newRow("row 0") << 0 << Heights{87 * 21, 3 * 21, 6 * 21, 3 * 21};
    QTest::newRow("row 15, two tallest bars") << 15 << Heights{56 * 21, 23 * 21, 29 * 21, 56 * 21};
    QTest::newRow("row 17, three bars of one percent") << 17 << Heights{21, 21, 21, 98 * 21};
    QTest::newRow("row 25") << 25 << Heights{22 * 21, 42 * 21, 44 * 21, 11 * 21};
}

void tst_frmZal::barsTakeTheDrawnPatternInTwips()
{
    QFETCH(int, draw);
    QFETCH(Heights, heights);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts7.bt"), zalTexts());
    ScriptedDialogs dialogs;
    GameState state;
    FixedRandom random({valueForDraw(26, draw)});
    frmZal poll(state);

    QCOMPARE(state.ZalUnit, 21);
    QCOMPARE(state.ZalDraw, draw);
    QCOMPARE(poll.barHeights(), heights);
    const std::array<int, 4> lefts{240, 1440, 2520, 3600};
    for (int i = 0; i < 4; ++i) {
        // Each bar hangs from its top edge at 600 twips; only its height follows the poll.
        QCOMPARE(poll.shapes()[i]->geometry(), twipsRect(lefts[i], 600, 495, heights[i]));
    }
}

void tst_frmZal::drawPastTheTableShowsTheLastPattern()
{
    QCOMPARE(pollPattern(26), pollPattern(25));

    Fixture fx;
    fx.writeTable(QStringLiteral("texts7.bt"), zalTexts());
    ScriptedDialogs dialogs;
    GameState state;
    FixedRandom random({valueForDraw(26, 26)});
    frmZal poll(state);

    QCOMPARE(state.ZalDraw, 26);
    QCOMPARE(poll.barHeights(), (Heights{22 * 21, 42 * 21, 44 * 21, 11 * 21}));
}

void tst_frmZal::missingTableLeavesFourFullBars()
{
    Fixture fx;
    // The folder of the text tables is there; only the window's table is missing.
    fx.makeFolder(QStringLiteral("system/main"));
    ScriptedDialogs dialogs;
    GameState state;
    state.ZalUnit = -1;
    state.ZalDraw = -1;
    FixedRandom random({valueForDraw(26, 17)});
    frmZal poll(state);

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Файл texts7.bt не найден!"));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons::OK);
    QCOMPARE(poll.barHeights(), (Heights{2055, 2055, 2055, 2055}));
    QCOMPARE(poll.Shape4->geometry(), twipsRect(3600, 600, 495, 2055));
    QCOMPARE(state.ZalUnit, -1);
    QCOMPARE(state.ZalDraw, -1);
    QCOMPARE(random.remaining(), 1);
    QCOMPARE(poll.Label2[0]->text(), QStringLiteral("Label2"));
}

void tst_frmZal::shortTableLeavesFourFullBarsSilently_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("lastCaption");

    const QStringList start{"header", "header", "Помощь зала", "Зал проголосовал так:", "A", "B", "C"};
    QTest::newRow("five texts of six") << start << "Label2";
    QTest::newRow("no closing line") << start + QStringList{"D"} << "D";
}

void tst_frmZal::shortTableLeavesFourFullBarsSilently()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, lastCaption);

    Fixture fx;
    fx.writeLines(QStringLiteral("system/main/texts7.bt"), lines);
    ScriptedDialogs dialogs;
    GameState state;
    FixedRandom random({valueForDraw(26, 17)});
    frmZal poll(state);

    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(poll.windowTitle(), QStringLiteral("Помощь зала"));
    QCOMPARE(poll.Label2[2]->text(), QStringLiteral("C"));
    QCOMPARE(poll.Label2[3]->text(), lastCaption);
    QCOMPARE(poll.barHeights(), (Heights{2055, 2055, 2055, 2055}));
}

QTEST_MAIN(tst_frmZal)
#include "tst_frmZal.moc"
