// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A title from a data file or a player's name is shown by the window system as it
// stands, cut only when it is too long to show.

#include "platform/ShownText.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>

class tst_showntitle : public QObject
{
    Q_OBJECT

private slots:
    void titleIsShownAsItStands_data();
    void titleIsShownAsItStands();
};

void tst_showntitle::titleIsShownAsItStands_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("Вход в игру") << QStringLiteral("Вход в игру");
    QTest::newRow("the marker of unsaved changes") << QStringLiteral("Игрок [*]") << QStringLiteral("Игрок [*]");
    QTest::newRow("only the marker") << QStringLiteral("[*]") << QStringLiteral("[*]");
    QTest::newRow("the marker twice") << QStringLiteral("[*][*] и [*]") << QStringLiteral("[*][*] и [*]");
    QTest::newRow("brackets that are no marker") << QStringLiteral("[*] [ * ] [*") << QStringLiteral("[*] [ * ] [*");
    const QString longTitle = QString(1200, u'я') + QStringLiteral("[*]");
    QTest::newRow("too long: cut, the marker past the cut") << longTitle << shownText(longTitle);
    const QString cutInMarker = QString(997, u'я') + QStringLiteral("[*]");
    QTest::newRow("too long: cut inside the marker")
        << cutInMarker + u'я' << QString(997, u'я') + QStringLiteral("[*") + QChar(0x2026);
}

void tst_showntitle::titleIsShownAsItStands()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);

    QWidget window;
    window.setWindowTitle(shownTitle(title));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->title(), shown);
}

QTEST_MAIN(tst_showntitle)
#include "tst_showntitle.moc"
