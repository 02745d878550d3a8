// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window: its captions, the history document in the rich text box, and
// every way its two load stages can fail.

#include "platform/RichTextBox.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "windows/frmHistory.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

const QStringList kHistoryTable { QStringLiteral("История игры"), QStringLiteral("Закрыть") };
const QString kHistoryFile = QStringLiteral("help/history.bt");
const QString kHistoryText = QStringLiteral("Викторина родилась в школьном кружке.");

/// The history window while it is being built (the constructor loads it).
frmHistory* historyUnderConstruction()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* history = qobject_cast<frmHistory*>(window))
            return history;
    }
    return nullptr;
}

} // namespace

class tst_frmHistory : public QObject
{
    Q_OBJECT

private slots:
    void loadSetsCaptionsThenShowsTheDocument()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts4.bt"), kHistoryTable);
        fx.writeText(kHistoryFile, kHistoryText);
        frmHistory history;
        QCOMPARE(history.windowTitle(), QStringLiteral("История игры"));
        QCOMPARE(history.Command1->text(), QStringLiteral("Закрыть"));
        QVERIFY(history.rtb->toPlainText().contains(kHistoryText));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void boxStartsWithMsSansSerifTwelve()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts4.bt"), kHistoryTable);
        frmHistory history;
        QCOMPARE(history.rtb->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(history.rtb->font().pointSizeF(), 12.0);
    }

    void missingTableGivesMessageAndEmptyBoxEvenWithHistory()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.makeFolder(QStringLiteral("system/main"));
        fx.writeText(kHistoryFile, kHistoryText);
        frmHistory history;
        QCOMPARE(dialogs.messageTexts(), QStringList { QStringLiteral("Файл texts4.bt не найден!") });
        QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(history.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(history.Command1->text(), QStringLiteral("Command1"));
        QVERIFY(history.rtb->toPlainText().isEmpty());
    }

    void brokenTableEndsLoadSilentlyWithEmptyBox_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("command1");
        QTest::newRow("ends after the title") << QStringLiteral("h\r\nh\r\nИстория игры\r\n")
                                              << QStringLiteral("История игры") << QStringLiteral("Command1");
        QTest::newRow("no line after the last caption") << QStringLiteral("h\r\nh\r\nИстория игры\r\nЗакрыть")
                                                        << QStringLiteral("История игры") << QStringLiteral("Закрыть");
        QTest::newRow("missing folder") << QString() << QStringLiteral("Form1") << QStringLiteral("Command1");
    }

    void brokenTableEndsLoadSilentlyWithEmptyBox()
    {
        QFETCH(QString, content);
        QFETCH(QString, title);
        QFETCH(QString, command1);
        ScriptedDialogs dialogs;
        Fixture fx;
        if (!content.isEmpty())
            fx.writeText(QStringLiteral("system/main/texts4.bt"), content);
        fx.writeText(kHistoryFile, kHistoryText);
        frmHistory history;
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(history.windowTitle(), title);
        QCOMPARE(history.Command1->text(), command1);
        QVERIFY(history.rtb->toPlainText().isEmpty());
    }

    void missingHistoryGivesMessageAfterCaptionsAreSet()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts4.bt"), kHistoryTable);
        fx.makeFolder(QStringLiteral("help"));
        QString titleWhenShown;
        QString buttonWhenShown;
        dialogs.onMessage = [&](const ShownMessage&) {
            if (frmHistory* history = historyUnderConstruction()) {
                titleWhenShown = history->windowTitle();
                buttonWhenShown = history->Command1->text();
            }
        };
        frmHistory history;
        QCOMPARE(dialogs.messageTexts(), QStringList { QStringLiteral("Не найден файл history.bt !") });
        QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(titleWhenShown, QStringLiteral("История игры"));
        QCOMPARE(buttonWhenShown, QStringLiteral("Закрыть"));
        QVERIFY(history.rtb->toPlainText().isEmpty());
        QVERIFY(!history.isUnloaded());
    }

    void missingHelpFolderLeavesBoxEmptyWithoutMessage()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts4.bt"), kHistoryTable);
        frmHistory history;
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(history.windowTitle(), QStringLiteral("История игры"));
        QVERIFY(history.rtb->toPlainText().isEmpty());
        QVERIFY(!history.isUnloaded());
    }

    void closeButtonUnloadsTheWindow()
    {
        ScriptedDialogs dialogs;
        Fixture fx;
        fx.writeTable(QStringLiteral("texts4.bt"), kHistoryTable);
        fx.writeText(kHistoryFile, kHistoryText);
        frmHistory history;
        history.Command1->click();
        QVERIFY(history.isUnloaded());
    }
};

QTEST_MAIN(tst_frmHistory)
#include "tst_frmHistory.moc"
