#include "formats/BestTable.h"
#include "platform/Dialogs.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

Q_DECLARE_METATYPE(MsgResult)

class TestBest : public QObject
{
    Q_OBJECT
private slots:
    void storedTableIsLoaded_data();
    void storedTableIsLoaded();
    void savingWritesTheListAndCloses();
    void savingWithBestBtMissingCreatesNothing();
    void missingBestBtAtLoadShowsItsMessage();
    void missingCaptionTableSkipsTheEntries();
    void deleteRemovesOnlyTheSelectedEntry();
    void closeBoxDiscardsAnAppendedEntry();
    void closeBoxAsksToSaveAGamesResult_data();
    void closeBoxAsksToSaveAGamesResult();
    void closeBoxAsksNothingOnceTheResultIsDeleted();
    void saveKeepsEveryStoredEntry_data();
    void saveKeepsEveryStoredEntry();
    void deletingTwiceInARowDeletesOneEntry();
};

namespace {

void writeCaptions(const Fixture& fx)
{
    fx.writeTable(QStringLiteral("texts3.bt"),
                  {QStringLiteral("Лучшие результаты"), QStringLiteral("Сохранить"), QStringLiteral("Удалить")});
}

} // namespace

void TestBest::storedTableIsLoaded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("count 0") << "0\r\n" << QStringList{};
    QTest::newRow("count 3 with five lines")
        << "3\r\nа\r\nб\r\nв\r\nг\r\nд\r\n" << QStringList{QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")};
    QTest::newRow("count 2 with one line") << "2\r\n__5___Оля___02.02.2005___09:00:00\r\n"
                                           << QStringList{QStringLiteral("__5___Оля___02.02.2005___09:00:00")};
    QTest::newRow("count not a number") << "много\r\nа\r\n" << QStringList{};
    QTest::newRow("negative count") << "-4\r\nа\r\n" << QStringList{};
    QTest::newRow("entries with separators and blanks kept whole")
        << "2\r\n__1___Ива__н___ 1.1.2001 ___x\r\n  \r\n"
        << QStringList{QStringLiteral("__1___Ива__н___ 1.1.2001 ___x"), QStringLiteral("  ")};
}

void TestBest::storedTableIsLoaded()
{
    QFETCH(QString, file);
    QFETCH(QStringList, entries);
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), file);
    ScriptedDialogs dialogs;
    frmBest best;
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(best.entries(), entries);
    QCOMPARE(best.windowTitle(), QStringLiteral("Лучшие результаты"));
    QCOMPARE(best.Command1->text(), QStringLiteral("Сохранить"));
    QCOMPARE(best.Command2->text(), QStringLiteral("Удалить"));

    // Saving writes back exactly what the list holds.
    best.Command1_Click();
    QVERIFY(best.isUnloaded());
    QCOMPARE(fx.text(QStringLiteral("top/best.bt")), bestTableText(entries));
}

void TestBest::savingWritesTheListAndCloses()
{
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("1\r\n__3___Оля___01.01.2004___10:00:00\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.List1->addItem(QStringLiteral("__7___Ivan___01.06.2004___14:05:09"));
    best.Command1_Click();
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")),
             cp1251(QStringLiteral("2\r\n__3___Оля___01.01.2004___10:00:00\r\n__7___Ivan___01.06.2004___14:05:09\r\n")));
    QVERIFY(best.isUnloaded());

    frmBest empty;
    while (empty.List1->count() > 0)
        delete empty.List1->takeItem(0);
    empty.Command1_Click();
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), QByteArray("0\r\n"));
}

void TestBest::savingWithBestBtMissingCreatesNothing()
{
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("0\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.List1->addItem(QStringLiteral("__1___А___1___2"));
    fx.remove(QStringLiteral("top/best.bt"));
    best.Command1_Click();
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Не найден файл best.bt !")});
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QVERIFY(!fx.exists(QStringLiteral("top/best.bt")));
    QVERIFY(!best.isUnloaded());

    // With the folder gone the window stays open without a message.
    fx.remove(QStringLiteral("top"));
    best.Command1_Click();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(!best.isUnloaded());
    QVERIFY(!fx.exists(QStringLiteral("top")));
}

void TestBest::missingBestBtAtLoadShowsItsMessage()
{
    Fixture fx;
    writeCaptions(fx);
    fx.makeFolder(QStringLiteral("top"));
    ScriptedDialogs dialogs;
    frmBest best;
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Файл best.bt не найден!")});
    QCOMPARE(best.List1->count(), 0);
    QVERIFY(!fx.exists(QStringLiteral("top/best.bt")));
}

void TestBest::missingCaptionTableSkipsTheEntries()
{
    Fixture fx;
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("1\r\nзапись\r\n"));
    fx.makeFolder(QStringLiteral("system/main"));
    ScriptedDialogs dialogs;
    {
        frmBest best;
        QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Не найден файл texts3.bt !")});
        QCOMPARE(best.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(best.Command1->text(), QStringLiteral("Command1"));
        QCOMPARE(best.List1->count(), 0);
    }
    // A table that ends before its closing line stops the load without a message.
    fx.writeLines(QStringLiteral("system/main/texts3.bt"),
                  {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("Рекорды"), QStringLiteral("Сохранить"),
                   QStringLiteral("Удалить")});
    dialogs.messages.clear();
    frmBest best;
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(best.Command2->text(), QStringLiteral("Удалить"));
    QCOMPARE(best.List1->count(), 0);
}

void TestBest::deleteRemovesOnlyTheSelectedEntry()
{
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("3\r\nа\r\nб\r\nв\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.Command2_Click();
    QCOMPARE(best.entries(), (QStringList{QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")}));
    best.List1->setCurrentRow(1);
    best.Command2_Click();
    QCOMPARE(best.entries(), (QStringList{QStringLiteral("а"), QStringLiteral("в")}));
    // Nothing reaches the file before saving.
    QCOMPARE(fx.text(QStringLiteral("top/best.bt")), QStringLiteral("3\r\nа\r\nб\r\nв\r\n"));
    frmBest again;
    QCOMPARE(again.entries().size(), 3);
}

void TestBest::closeBoxDiscardsAnAppendedEntry()
{
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("1\r\nа\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.List1->addItem(QStringLiteral("__9___Новый___1___2"));
    best.close();
    QVERIFY(best.isUnloaded());
    QCOMPARE(fx.text(QStringLiteral("top/best.bt")), QStringLiteral("1\r\nа\r\n"));
}

void TestBest::closeBoxAsksToSaveAGamesResult_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("stored");
    const QString before = QStringLiteral("1\r\nа\r\n");
    QTest::newRow("Да saves as the save button") << MsgResult::Yes << true
                                                << QStringLiteral("2\r\nа\r\n__9___Новый___1___2\r\n");
    QTest::newRow("Нет discards") << MsgResult::No << true << before;
    QTest::newRow("Отмена keeps the window open") << MsgResult::Cancel << false << before;
}

void TestBest::closeBoxAsksToSaveAGamesResult()
{
    QFETCH(MsgResult, answer);
    QFETCH(bool, closed);
    QFETCH(QString, stored);
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("1\r\nа\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.addResult(QStringLiteral("__9___Новый___1___2"));
    best.show();
    dialogs.answerNext(answer);
    best.close();

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Сохранить результат?"));
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Question);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Лучшие результаты"));
    QCOMPARE(best.isUnloaded(), closed);
    QCOMPARE(best.isVisible(), !closed);
    QCOMPARE(fx.text(QStringLiteral("top/best.bt")), stored);
    QCOMPARE(best.List1->count(), 2);

    // Still open after Отмена: the save button saves and closes without asking.
    if (!closed) {
        best.Command1_Click();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(best.isUnloaded());
        QCOMPARE(fx.text(QStringLiteral("top/best.bt")), QStringLiteral("2\r\nа\r\n__9___Новый___1___2\r\n"));
    }
}

void TestBest::closeBoxAsksNothingOnceTheResultIsDeleted()
{
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("1\r\nа\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.addResult(QStringLiteral("__9___Новый___1___2"));
    best.List1->setCurrentRow(1);
    best.Command2_Click();
    best.close();
    QCOMPARE(dialogs.messages.size(), 0);
    QVERIFY(best.isUnloaded());
    QCOMPARE(fx.text(QStringLiteral("top/best.bt")), QStringLiteral("1\r\nа\r\n"));
}

void TestBest::saveKeepsEveryStoredEntry_data()
{
    QTest::addColumn<QString>("captions"); // "whole", "missing" or "short"
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("deleteFirst"); // the player deletes the first entry shown
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("backedUp");

    const QByteArray two = cp1251(QStringLiteral("2\r\n__3___Оля___01.01.2004___10:00:00\r\n__5___Петя___02.01.2004___11:00:00\r\n"));
    const QByteArray uncountable = cp1251(QStringLiteral("два\r\n__3___Оля___01.01.2004___10:00:00\r\nхвост\r\n"));
    QTest::newRow("table read: the list replaces it")
        << "whole" << two << true
        << cp1251(QStringLiteral("2\r\n__5___Петя___02.01.2004___11:00:00\r\n__9___Новый___1___2\r\n")) << false;
    QTest::newRow("caption table missing: stored entries first")
        << "missing" << two << false
        << cp1251(QStringLiteral("3\r\n__3___Оля___01.01.2004___10:00:00\r\n__5___Петя___02.01.2004___11:00:00\r\n"
                                 "__9___Новый___1___2\r\n"))
        << false;
    QTest::newRow("caption table short: stored entries first")
        << "short" << cp1251(QStringLiteral("3\r\nа\r\nб\r\n")) << false
        << cp1251(QStringLiteral("3\r\nа\r\nб\r\n__9___Новый___1___2\r\n")) << false;
    QTest::newRow("count unreadable: the old file kept as best.bt.bak")
        << "whole" << uncountable << false << cp1251(QStringLiteral("1\r\n__9___Новый___1___2\r\n")) << true;
    QTest::newRow("caption table missing and count unreadable")
        << "missing" << uncountable << false << cp1251(QStringLiteral("1\r\n__9___Новый___1___2\r\n")) << true;
}

void TestBest::saveKeepsEveryStoredEntry()
{
    QFETCH(QString, captions);
    QFETCH(QByteArray, stored);
    QFETCH(bool, deleteFirst);
    QFETCH(QByteArray, saved);
    QFETCH(bool, backedUp);

    Fixture fx;
    if (captions == QLatin1String("whole"))
        writeCaptions(fx);
    else if (captions == QLatin1String("short"))
        fx.writeLines(QStringLiteral("system/main/texts3.bt"),
                      {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("Рекорды"), QStringLiteral("Сохранить")});
    else
        fx.makeFolder(QStringLiteral("system/main"));
    fx.writeBytes(QStringLiteral("top/best.bt"), stored);
    ScriptedDialogs dialogs;

    // As at the end of a game: the new entry goes to the bottom of whatever was read.
    frmBest best;
    best.List1->addItem(QStringLiteral("__9___Новый___1___2"));
    if (deleteFirst) {
        best.List1->setCurrentRow(0);
        best.Command2_Click();
    }
    best.Command1_Click();

    QVERIFY(best.isUnloaded());
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), saved);
    QCOMPARE(fx.exists(QStringLiteral("top/best.bt.bak")), backedUp);
    if (backedUp)
        QCOMPARE(fx.bytes(QStringLiteral("top/best.bt.bak")), stored);
    const QStringList inTop = QDir(fx.path(QStringLiteral("top"))).entryList(QDir::Files);
    QCOMPARE(inTop, backedUp ? QStringList({QStringLiteral("best.bt"), QStringLiteral("best.bt.bak")})
                             : QStringList{QStringLiteral("best.bt")});
}

void TestBest::deletingTwiceInARowDeletesOneEntry()
{
    Fixture fx;
    writeCaptions(fx);
    fx.writeText(QStringLiteral("top/best.bt"), QStringLiteral("4\r\nа\r\nб\r\nв\r\nг\r\n"));
    ScriptedDialogs dialogs;
    frmBest best;
    best.show();
    QVERIFY(QTest::qWaitForWindowExposed(&best));

    // The player clicks the second entry, then the delete button twice.
    QListWidget& list = *best.List1;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    QCOMPARE(list.selectedItems().size(), 1);
    QTest::mouseClick(best.Command2, Qt::LeftButton);
    QCOMPARE(best.entries(), (QStringList{QStringLiteral("а"), QStringLiteral("в"), QStringLiteral("г")}));
    QVERIFY(list.selectedItems().isEmpty());
    QTest::mouseClick(best.Command2, Qt::LeftButton);
    QCOMPARE(best.entries(), (QStringList{QStringLiteral("а"), QStringLiteral("в"), QStringLiteral("г")}));

    // Picking the next one deletes it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    QTest::mouseClick(best.Command2, Qt::LeftButton);
    QCOMPARE(best.entries(), (QStringList{QStringLiteral("а"), QStringLiteral("в")}));
    QVERIFY(list.selectedItems().isEmpty());
}

VIKTORINA_TEST_MAIN(TestBest)
#include "tst_best.moc"
