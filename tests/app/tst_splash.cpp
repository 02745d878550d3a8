// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameState.h"
#include "app/frmLoad.h"
#include "app/frmMain.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QLabel>

class TestSplash : public QObject
{
    Q_OBJECT
private slots:
    void captionComesFromLineThreeAndTheVideoPlaysInside();
    void missingCaptionTableEndsTheProgram();
    void shortCaptionTableKeepsTheDesignCaption();
    void endOfTheVideoHandsOverToTheMainWindow();
    void splashWithoutVideoIsNeverShownAndHandsOver();
};

void TestSplash::captionComesFromLineThreeAndTheVideoPlaysInside()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts10.bt"), {QStringLiteral("Викторина"), QStringLiteral("не читается")});
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);
    QVERIFY(splash.Form_Load());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(splash.windowTitle(), QStringLiteral("Викторина"));
    QCOMPARE(splash.mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play")}));
    QCOMPARE(splash.mmc.fileName(), fx.path(QStringLiteral("system/videos/Rolik.avi")));
    QVERIFY(!splash.mmc.shareable());
}

void TestSplash::missingCaptionTableEndsTheProgram()
{
    Fixture fx;
    fx.makeFolder(QStringLiteral("system/main"));
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);
    QVERIFY(!splash.Form_Load());
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Отсутствует файл texts10.bt !")});
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QVERIFY(splash.mmc.commandLog().isEmpty());
}

void TestSplash::shortCaptionTableKeepsTheDesignCaption()
{
    Fixture fx;
    fx.writeLines(QStringLiteral("system/main/texts10.bt"), {QStringLiteral("только заголовок")});
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);
    QVERIFY(splash.Form_Load());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(splash.windowTitle(), QStringLiteral("Form1"));
    // The video still plays, and its end still leads on.
    QCOMPARE(splash.mmc.commandLog(), (QStringList{QStringLiteral("Open"), QStringLiteral("Play")}));
}

void TestSplash::endOfTheVideoHandsOverToTheMainWindow()
{
    Fixture fx;
    writeGameData(fx, 2, 16);
    fx.writeTable(QStringLiteral("texts10.bt"), {QStringLiteral("Заставка")});
    // With playback off any file stands for the video; the splash shows until its end.
    fx.writeBytes(QStringLiteral("system/videos/Rolik.avi"), QByteArray("RIFF"));
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);
    QString mainTitle;
    QString firstQuestion;
    bool splashHidden = false;
    dialogs.onModal = [&](QDialog& window) {
        if (auto* main = qobject_cast<frmMain*>(&window)) {
            splashHidden = !splash.isVisible();
            mainTitle = main->windowTitle();
            firstQuestion = main->Label1->text();
        } else {
            window.close(); // the login window
        }
    };
    QVERIFY(splash.Form_Load());
    splash.show();
    QVERIFY(splash.isVisible());
    // With playback off the video reports its end at once, from the event loop.
    QTRY_COMPARE(dialogs.modalWindows, (QStringList{QStringLiteral("frmLogin"), QStringLiteral("frmMain")}));
    QVERIFY(splashHidden);
    QCOMPARE(splash.mmc.commandLog(),
             (QStringList{QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop")}));
    QCOMPARE(splash.mmc.fileName(), QString());
    QCOMPARE(mainTitle, QStringLiteral("Викторина - Эрудит - Человек"));
    QCOMPARE(firstQuestion, QStringLiteral("Вопрос 1.1"));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestSplash::splashWithoutVideoIsNeverShownAndHandsOver()
{
    Fixture fx;
    writeGameData(fx, 2, 16);
    fx.writeTable(QStringLiteral("texts10.bt"), {QStringLiteral("Заставка")});
    ScriptedDialogs dialogs;
    GameState state;
    frmLoad splash(state);
    bool splashEverShown = false;
    dialogs.onModal = [&](QDialog& window) {
        splashEverShown = splashEverShown || splash.isVisible();
        if (!qobject_cast<frmMain*>(&window))
            window.close();
    };
    QVERIFY(splash.Form_Load());
    splash.show();
    // Nothing to play: the splash would only flash up empty, so it stays unmapped.
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.testAttribute(Qt::WA_WState_Created));
    QTRY_COMPARE(dialogs.modalWindows, (QStringList{QStringLiteral("frmLogin"), QStringLiteral("frmMain")}));
    QVERIFY(!splashEverShown);
    QCOMPARE(splash.mmc.commandLog(),
             (QStringList{QStringLiteral("Open"), QStringLiteral("Play"), QStringLiteral("Stop")}));
    QCOMPARE(splash.windowTitle(), QStringLiteral("Заставка"));
    QVERIFY(dialogs.messages.isEmpty());
}

VIKTORINA_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
