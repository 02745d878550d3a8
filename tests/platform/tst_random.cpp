// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Random.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void drawRoundsToNearestWithHalvesToEven_data();
    void drawRoundsToNearestWithHalvesToEven();
    void drawsStayWithinZeroToN();
    void valueForDrawGivesThatDraw();
};

void TestRandom::drawRoundsToNearestWithHalvesToEven_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("draw");
    QTest::newRow("3 x 0") << 3 << 0.0f << 0;
    QTest::newRow("3 x 1/6 is 0.5, to 0") << 3 << 1.0f / 6.0f << 0;
    QTest::newRow("3 x 0.5 is 1.5, to 2") << 3 << 0.5f << 2;
    QTest::newRow("8 x 0.5625 is 4.5, to 4") << 8 << 0.5625f << 4;
    QTest::newRow("8 x 0.6875 is 5.5, to 6") << 8 << 0.6875f << 6;
    QTest::newRow("8 x 0.99 to 8") << 8 << 0.99f << 8;
    QTest::newRow("20 x 0.4 to 8") << 20 << 0.4f << 8;
    QTest::newRow("16000 x 0.99999994") << 16000 << 0.99999994f << 16000;
    QTest::newRow("0 files") << 0 << 0.7f << 0;
}

void TestRandom::drawRoundsToNearestWithHalvesToEven()
{
    QFETCH(int, n);
    QFETCH(float, r);
    QFETCH(int, draw);
    QCOMPARE(drawFromValue(static_cast<int16_t>(n), r), draw);
    FixedRandom fixed({r});
    QCOMPARE(RandomDraw(static_cast<int16_t>(n)), draw);
}

void TestRandom::drawsStayWithinZeroToN()
{
    Randomize();
    QList<int> counts(9, 0);
    for (int i = 0; i < 90000; ++i) {
        const float r = Rnd();
        QVERIFY(r >= 0.0f && r < 1.0f);
        const int draw = RandomDraw(8);
        QVERIFY(draw >= 0 && draw <= 8);
        ++counts[draw];
    }
    // 0 and 8 come up half as often as each value between them: 90000 / 8 = 11250
    // expected for each of 1..7, 5625 for 0 and for 8.
    for (int draw = 1; draw <= 7; ++draw)
        QVERIFY2(counts[draw] > 11250 * 0.93 && counts[draw] < 11250 * 1.07, qPrintable(QString::number(counts[draw])));
    QVERIFY2(counts[0] > 5625 * 0.9 && counts[0] < 5625 * 1.1, qPrintable(QString::number(counts[0])));
    QVERIFY2(counts[8] > 5625 * 0.9 && counts[8] < 5625 * 1.1, qPrintable(QString::number(counts[8])));
}

void TestRandom::valueForDrawGivesThatDraw()
{
    for (int n : {3, 8, 20, 26, 16000})
        for (int draw = 0; draw <= n; draw += (n > 100 ? 1000 : 1))
            QCOMPARE(drawFromValue(static_cast<int16_t>(n), valueForDraw(n, draw)), draw);
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
