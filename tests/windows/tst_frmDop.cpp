// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The extra window opened from the options window: its title from texts11.bt.

#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "windows/frmDop.h"

#include <QtTest>

class tst_frmDop : public QObject
{
    Q_OBJECT

private slots:
    void titleComesFromLineThree()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts11.bt"), { QStringLiteral("Дополнительно") });
        frmDop dop;
        QCOMPARE(dop.windowTitle(), QStringLiteral("Дополнительно"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void missingTableKeepsDesignCaption()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.makeFolder(QStringLiteral("system/main"));
        frmDop dop;
        QCOMPARE(dialogs.messageTexts(), QStringList { QStringLiteral("Файл texts11.bt не найден!") });
        QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(dop.windowTitle(), QStringLiteral("Form1"));
    }

    void tableWithoutClosingLineKeepsTheTitleSilently()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeText(QStringLiteral("system/main/texts11.bt"), QStringLiteral("h\r\nh\r\nДополнительно"));
        frmDop dop;
        QCOMPARE(dop.windowTitle(), QStringLiteral("Дополнительно"));
        QVERIFY(dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(tst_frmDop)
#include "tst_frmDop.moc"
