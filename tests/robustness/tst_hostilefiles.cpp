// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files a hostile hand has made: full lists, huge texts, links out of the data folder,
// oversized files, a file-size limit, two copies of the game, unreadable files. The game
// stays alive, loses nothing and writes nothing outside its data folder.

#include "app/GameLock.h"
#include "app/GameState.h"
#include "app/WindowPosition.h"
#include "app/frmMain.h"
#include "check/DataChecker.h"
#include "formats/BestTable.h"
#include "formats/DataPaths.h"
#include "formats/FileErrors.h"
#include "formats/FileSizeSignal.h"
#include "formats/Palette.h"
#include "formats/PasswordSettings.h"
#include "formats/PlayerFiles.h"
#include "formats/QuestionBank.h"
#include "formats/SavedGame.h"
#include "formats/TextFile.h"
#include "formats/TextTable.h"
#include "platform/Clock.h"
#include "platform/OptionButton.h"
#include "platform/Program.h"
#include "platform/RichTextBox.h"
#include "platform/ShownText.h"
#include "players/PlayerCombo.h"
#include "players/frmLogin.h"
#include "players/frmPass.h"
#include "support/ChildProcess.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"
#include "windows/frmHistory.h"
#include "windows/frmOptions.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kFull = 32767;

QStringList manyNames(int count)
{
    QStringList names { QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Зорва") };
    for (int k = 4; k <= count; ++k)
        names << QStringLiteral("Игрок %1").arg(k);
    return names;
}

/// Which error a read raised: 0 none, 1 FileNotFoundError, 2 FolderNotFoundError, 3 FileError.
int errorKind(const std::function<void()>& read)
{
    try {
        read();
        return 0;
    } catch (const FileNotFoundError&) {
        return 1;
    } catch (const FolderNotFoundError&) {
        return 2;
    } catch (const FileError&) {
        return 3;
    }
}

const uid_t kNobody = 65534;

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fullPlayerListCreatesNoOneAndKeepsEveryPlayer();
    void fullBestTableAtGameEndKeepsEveryResult();
    void writersRefuseMoreEntriesThanAListHolds();

    void hugeCaptionAndSavedNameAreShownCutAndKeptWhole();
    void longCaptionsReachTheProtocolAndSavedGameWhole();

    void longListEntriesAreShownCutAndWrittenWhole();

    void writersDoNotFollowLinksOutOfTheDataFolder_data();
    void writersDoNotFollowLinksOutOfTheDataFolder();
    void linkedFolderThatLeadsOutIsNotWrittenInto();
    void passwordToolDoesNotFollowALinkOut();

    void writePastTheFileSizeLimitFailsAndTheProgramLives();
    void passwordToolPastTheFileSizeLimitRefusesAndLives();

    void filePastItsBoundIsADamagedFile_data();
    void filePastItsBoundIsADamagedFile();
    void historyPastItsBoundStaysEmptyWithoutMessage();

    void secondCopyOnTheDataFolderLeavesEveryFileAlone();
    void lockOfAnEndedCopyIsTakenOver();
    void laterStartBringsTheRunningGameForward();

    void unreadableFilesAreOtherFailuresNotMissingOnes();
    void unreadablePasswordSettingsAreTold();
    void checkerAndPasswordToolTellUnreadableFromMissing();

    void checkerCountsAtMost32767QuestionFiles();
    void checkerQuotesOnlyTheHeadOfALongLine();

private:
    QByteArray m_outside; ///< what the file outside the data folder holds
};

void TestHostileFiles::init()
{
    seams::setDateTimeText(QStringLiteral("01.06.2004"), QStringLiteral("14:05:09"));
    m_outside = QByteArrayLiteral("снаружи: не трогать\r\n");
}

void TestHostileFiles::cleanup()
{
    seams::setDateTimeText(QString(), QString());
}

void TestHostileFiles::fullPlayerListCreatesNoOneAndKeepsEveryPlayer()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts8.bt"),
        { QStringLiteral("Вход"), QStringLiteral("Кто вы?"), QStringLiteral("Войти"), QStringLiteral("Удалить"),
            QStringLiteral("Создать") });
    const QStringList names = manyNames(kFull);
    fx.writeLines(QStringLiteral("users/config/users.bt"), QStringList { QString::number(kFull) } + names);
    fx.writeText(QStringLiteral("users/config/config.bt"), QStringLiteral("-1"));
    fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("0\r\n0\r\n"));
    const QByteArray before = fx.bytes(QStringLiteral("users/config/users.bt"));
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    frmLogin login(state, main);
    QCOMPARE(login.Combo1->count(), kFull);

    login.Combo1->setEditText(QStringLiteral("Новичок"));
    login.Command3->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Список игроков полон!"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка..."));
    QCOMPARE(login.Combo1->count(), kFull);

    login.Command1->click();
    QVERIFY(login.isUnloaded());
    QCOMPARE(fx.bytes(QStringLiteral("users/config/users.bt")), before);
    QStringList read;
    readPlayerList([&read](const QString& name) { read << name; });
    QCOMPARE(read, names);

    // One player fewer, and the list takes one again.
    frmLogin again(state, main);
    again.Combo1->setListIndex(kFull - 1);
    again.Command2->click();
    again.Combo1->setEditText(QStringLiteral("Новичок"));
    again.Command3->click();
    QCOMPARE(again.Combo1->count(), kFull);
    QCOMPARE(again.Combo1->itemText(kFull - 1), QStringLiteral("Новичок"));
    QCOMPARE(dialogs.messages.size(), 1);
}

void TestHostileFiles::fullBestTableAtGameEndKeepsEveryResult()
{
    Fixture fx;
    writeGameData(fx, 1, 2);
    fx.writeTable(QStringLiteral("texts3.bt"),
        { QStringLiteral("Рекорды"), QStringLiteral("Сохранить"), QStringLiteral("Удалить") });
    QStringList entries;
    for (int k = 1; k <= kFull; ++k)
        entries << QStringLiteral("__%1___Игрок___01.01.2004___10:00:00").arg(k % 16);
    fx.writeLines(QStringLiteral("top/best.bt"), QStringList { QString::number(kFull) } + entries);
    const QByteArray before = fx.bytes(QStringLiteral("top/best.bt"));

    ScriptedDialogs dialogs;
    FixedRandom random { { 0.0f } };
    GameState state;
    frmMain main { state };
    int shownEntries = -1;
    dialogs.onModal = [&](QDialog& window) {
        if (auto* best = qobject_cast<frmBest*>(&window)) {
            shownEntries = best->List1->count();
            best->Command1->click(); // save
        } else {
            window.close();
        }
    };
    main.Form_Load();
    dialogs.messages.clear();
    main.Command1_Click();

    QCOMPARE(state.QuestNumb, 2);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Таблица результатов полна: результат не записан."));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Увы..."));
    QCOMPARE(shownEntries, kFull);
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), before);
}

void TestHostileFiles::writersRefuseMoreEntriesThanAListHolds()
{
    Fixture fx;
    fx.writeLines(QStringLiteral("users/config/users.bt"), { QStringLiteral("1"), QStringLiteral("Оля") });
    fx.writeLines(
        QStringLiteral("top/best.bt"), { QStringLiteral("1"), QStringLiteral("__3___Оля___01.01.2004___10:00:00") });
    const QByteArray players = fx.bytes(QStringLiteral("users/config/users.bt"));
    const QByteArray best = fx.bytes(QStringLiteral("top/best.bt"));

    QVERIFY_THROWS_EXCEPTION(FileError, writePlayerList(manyNames(kFull + 1)));
    QVERIFY_THROWS_EXCEPTION(FileError, writeBestTable(manyNames(kFull + 1)));
    QCOMPARE(fx.bytes(QStringLiteral("users/config/users.bt")), players);
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), best);

    writePlayerList(manyNames(kFull));
    QVERIFY(
        fx.bytes(QStringLiteral("users/config/users.bt")).startsWith(cp1251(QStringLiteral("32767\r\nТавран\r\n"))));
}

void TestHostileFiles::hugeCaptionAndSavedNameAreShownCutAndKeptWhole()
{
    Fixture fx;
    writeGameData(fx, 2, 3);
    QStringList texts = mainTableTexts();
    const QString hugeTitle(9'000'000, u'Ж');
    texts[0] = hugeTitle; // TitlePart1
    texts[4] = QString(2'000'000, u'Щ'); // Label1, the first caption of the question
    fx.writeTable(QStringLiteral("textsKV.bt"), texts);
    fx.writeTable(QStringLiteral("texts5.bt"),
        { QStringLiteral("Настройки"), QStringLiteral("ОК"), QStringLiteral("Категория:"), QStringLiteral("1"),
            QStringLiteral("Общая"), QStringLiteral("Язык:"), QStringLiteral("1"), QStringLiteral("Русский"),
            QStringLiteral("Сохранить"), QStringLiteral("Загрузить"), QStringLiteral("Ещё...") });

    ScriptedDialogs dialogs;
    FixedRandom random { { 0.0f } };
    GameState state;
    frmMain main { state };
    dialogs.onModal = [](QDialog& window) { window.close(); };
    main.Form_Load();
    main.show();
    QCOMPARE(state.TitlePart1, hugeTitle);
    QCOMPARE(main.windowTitle().size(), kShownTextLength);
    QVERIFY(main.windowTitle().startsWith(QStringLiteral("ЖЖЖ")));
    QVERIFY(main.windowTitle().endsWith(QChar(0x2026)));
    // The frame holds its whole caption and draws only its head.
    QCOMPARE(main.Frame1->title(), texts[3]);

    // A saved game whose player's name is 9 million characters long.
    SavedGame game;
    game.PlayerName = QString(9'000'000, u'Я');
    game.QuestText = QString(2'000'000, u'В');
    game.AnsText1 = game.TrueAnsText = QString(2'000'000, u'О');
    game.AnsText2 = game.AnsText3 = game.AnsText4 = QStringLiteral("Ответ");
    game.score = QStringLiteral("0");
    game.verdict = QStringLiteral("Ответ правильный...");
    game.QuestNumb = 1;
    game.countdown = QStringLiteral("60");
    fx.writeText(QStringLiteral("save/save.bt"), QString());
    writeSavedGame(savedGamePath(), game);
    frmOptions options(state, main);
    options.Command3->click();
    QCOMPARE(state.PlayerName, game.PlayerName);
    QCOMPARE(main.windowTitle().size(), kShownTextLength);
    QCOMPARE(main.Label1->text(), game.QuestText);
    // The answer button keeps its whole caption, by which the answer is judged.
    QCOMPARE(main.Option1->text(), game.AnsText1);
    main.grab(); // every control is drawn
    QVERIFY(main.isVisible());

    // Saving again keeps the whole name in the file.
    options.Command2->click();
    const SavedGame saved = readSavedGame(savedGamePath());
    QCOMPARE(saved.PlayerName, game.PlayerName);
    QCOMPARE(saved.QuestText, game.QuestText);
    QCOMPARE(saved.AnsText1, game.AnsText1);

    // Answering it right counts.
    main.Option1->setValue(true);
    main.Command1_Click();
    QCOMPARE(main.Label3->text(), QStringLiteral("1"));
    main.hide();
}

void TestHostileFiles::longCaptionsReachTheProtocolAndSavedGameWhole()
{
    Fixture fx;
    writeGameData(fx, 2, 3);
    QStringList texts = mainTableTexts();
    const QString answer = QString(1500, u'О'), verdict = QString(1500, u'П'), countdown = QString(1500, u'Т');
    for (int option = 6; option <= 9; ++option) // the answer buttons' captions
        texts[option] = answer + QString::number(option);
    texts[12] = verdict; // Label2
    texts[18] = QString(1500, u'У'); // the level caption of Label4
    texts[25] = countdown; // Label6
    fx.writeTable(QStringLiteral("textsKV.bt"), texts);
    // A first question too short to read keeps the buttons' captions from the table.
    fx.writeLines(QStringLiteral("questions/L1/1.qs"), { QStringLiteral("Вопрос") });
    fx.writeText(QStringLiteral("save/save.bt"), QString());

    ScriptedDialogs dialogs;
    FixedRandom random { { 0.0f } };
    GameState state;
    frmMain main { state };
    dialogs.onModal = [](QDialog& window) { window.close(); };
    main.Form_Load();
    main.show();
    QCOMPARE(main.Option4->text(), answer + QStringLiteral("9"));
    QCOMPARE(main.Label2->text(), verdict);
    QCOMPARE(main.Label4->text(), texts[18] + QStringLiteral("1"));
    main.grab(); // the long captions are drawn cut

    frmOptions options(state, main);
    options.Command2->click();
    const SavedGame saved = readSavedGame(savedGamePath());
    QCOMPARE(saved.AnsText1, answer + QStringLiteral("6"));
    QCOMPARE(saved.AnsText4, answer + QStringLiteral("9"));
    QCOMPARE(saved.verdict, verdict);
    QCOMPARE(saved.countdown, countdown);

    // With no answer selected the last button's caption is the answer given.
    main.Command1_Click();
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")),
        cp1251(QStringLiteral("\r\n") + answer + QStringLiteral("9\r\n")));
    main.hide();
}

void TestHostileFiles::longListEntriesAreShownCutAndWrittenWhole()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts3.bt"),
        { QStringLiteral("Рекорды"), QStringLiteral("Сохранить"), QStringLiteral("Удалить") });
    const QString entry = QStringLiteral("__9___") + QString(2'000'000, u'Ж');
    fx.writeLines(QStringLiteral("top/best.bt"), { QStringLiteral("2"), entry, shownText(entry) });
    ScriptedDialogs dialogs;
    frmBest best;
    best.show();
    QCOMPARE(best.List1->count(), 2);
    QCOMPARE(best.List1->item(0)->text(), entry);
    // Drawn and measured as the head of the entry.
    const QSize whole = best.List1->visualItemRect(best.List1->item(0)).size();
    QCOMPARE(whole, best.List1->visualItemRect(best.List1->item(1)).size());
    best.grab();
    best.Command1->click();
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")),
        cp1251(QStringLiteral("2\r\n") + entry + QStringLiteral("\r\n") + shownText(entry) + QStringLiteral("\r\n")));

    // The player list likewise.
    fx.writeTable(QStringLiteral("texts8.bt"),
        { QStringLiteral("Вход"), QStringLiteral("Кто вы?"), QStringLiteral("Войти"), QStringLiteral("Удалить"),
            QStringLiteral("Создать") });
    const QString name = QString(30'000, u'Ю');
    fx.writeLines(QStringLiteral("users/config/users.bt"), { QStringLiteral("1"), name });
    fx.writeText(QStringLiteral("users/config/config.bt"), QStringLiteral("-1"));
    fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("0\r\n0\r\n"));
    GameState state;
    frmMain main(state);
    frmLogin login(state, main);
    QCOMPARE(login.Combo1->itemText(0), name);
    QStyleOptionViewItem option;
    option.initFrom(login.Combo1->view());
    const QModelIndex first = login.Combo1->model()->index(0, 0);
    const QSize shown = login.Combo1->view()->itemDelegate()->sizeHint(option, first);
    login.Combo1->addEntry(shownText(name));
    QCOMPARE(shown, login.Combo1->view()->itemDelegate()->sizeHint(option, login.Combo1->model()->index(1, 0)));
}

void TestHostileFiles::writersDoNotFollowLinksOutOfTheDataFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<std::function<void()>>("write");

    QTest::newRow("player file") << QStringLiteral("users/Оля.bt") << false
                                 << std::function<void()>([] { writePlayerFile(QStringLiteral("Оля"), 2); });
    QTest::newRow("player list") << QStringLiteral("users/config/users.bt") << true
                                 << std::function<void()>([] { writePlayerList({ QStringLiteral("Оля") }); });
    QTest::newRow("last player") << QStringLiteral("users/config/config.bt") << true
                                 << std::function<void()>([] { writeLastPlayer(0); });
    QTest::newRow("best results") << QStringLiteral("top/best.bt") << true
                                  << std::function<void()>([] { writeBestTable({ QStringLiteral("__1___Оля") }); });
    QTest::newRow("saved game") << QStringLiteral("save/save.bt") << true << std::function<void()>([] {
        SavedGame game;
        game.PlayerName = QStringLiteral("Оля");
        writeSavedGame(savedGamePath(), game);
    });
    QTest::newRow("position") << QStringLiteral("system/position/pos.bt") << true << std::function<void()>([] {
        QWidget window;
        window.move(100, 60);
        writePosition(window);
    });
    QTest::newRow("protocol") << QStringLiteral("system/protocol.bt") << false << std::function<void()>([] {
        writeTextFile(
            dataPath(QStringLiteral("system/protocol.bt")), QStringLiteral("\r\nДа\r\nДа"), WriteMode::Append);
    });
}

void TestHostileFiles::writersDoNotFollowLinksOutOfTheDataFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, mustExist);
    QFETCH(std::function<void()>, write);
    Fixture fx;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.bt"));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_outside);
    file.close();

    // A link to a file outside.
    fx.makeFolder(QFileInfo(relative).path());
    QVERIFY(QFile::link(outside, fx.path(relative)));
    QVERIFY_THROWS_EXCEPTION(FileError, write());
    QFile check(outside);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), m_outside);
    check.close();
    QVERIFY(QFileInfo(fx.path(relative)).isSymLink());

    // A link that leads nowhere yet: creating through it would make the outside file.
    fx.remove(relative);
    QFile::remove(outside);
    QVERIFY(QFile::link(outside, fx.path(relative)));
    if (!mustExist) {
        QVERIFY_THROWS_EXCEPTION(FileError, write());
        QVERIFY(!QFileInfo::exists(outside));
    }
    fx.remove(relative);

    // A link that stays inside the data folder keeps working, and writes its target.
    const QString target = QStringLiteral("kept/") + QFileInfo(relative).fileName();
    fx.writeText(target, QStringLiteral("старое\r\n"));
    QVERIFY(QFile::link(fx.path(target), fx.path(relative)));
    write();
    QVERIFY(QFileInfo(fx.path(relative)).isSymLink());
    QVERIFY(fx.bytes(target) != cp1251(QStringLiteral("старое\r\n")));
    QVERIFY(!fx.bytes(target).isEmpty());
}

void TestHostileFiles::linkedFolderThatLeadsOutIsNotWrittenInto()
{
    Fixture fx;
    QTemporaryDir elsewhere;
    fx.makeFolder(QStringLiteral("system"));
    QVERIFY(QFile::link(elsewhere.path(), fx.path(QStringLiteral("users"))));
    QVERIFY_THROWS_EXCEPTION(FileError, writePlayerFile(QStringLiteral("Оля"), 0));
    QVERIFY_THROWS_EXCEPTION(
        FileError, writeTextFile(fx.path(QStringLiteral("users/x.bt")), QStringLiteral("1"), WriteMode::Append));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // The same folder linked from inside the data folder is written into.
    QVERIFY(QFile::remove(fx.path(QStringLiteral("users"))));
    fx.makeFolder(QStringLiteral("players"));
    QVERIFY(QFile::link(fx.path(QStringLiteral("players")), fx.path(QStringLiteral("users"))));
    writePlayerFile(QStringLiteral("Оля"), 0);
    QCOMPARE(fx.bytes(QStringLiteral("players/Оля.bt")), cp1251(QStringLiteral("Оля\r\n0\r\n")));
}

void TestHostileFiles::passwordToolDoesNotFollowALinkOut()
{
    Fixture fx;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("passwords.bt"));
    PasswordHashes hashes { hashPassword(QStringLiteral("111111")), hashPassword(QStringLiteral("222222")),
        hashPassword(QStringLiteral("333333")) };
    const QString text = passwordSettingsText(hashes);
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    fx.makeFolder(QStringLiteral("system/pass"));
    QVERIFY(QFile::link(outside, fx.path(QStringLiteral("system/pass/passwords.bt"))));
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-passwd");
    QVERIFY(QFileInfo(tool).isExecutable());

    QProcess run;
    run.start(tool, { QStringLiteral("2"), fx.path(QString()) });
    run.write("654321\n");
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("не удаётся записать")));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text.toUtf8());

    // A link inside the folder is written through.
    fx.remove(QStringLiteral("system/pass/passwords.bt"));
    fx.writeText(QStringLiteral("kept/passwords.bt"), text);
    QVERIFY(
        QFile::link(fx.path(QStringLiteral("kept/passwords.bt")), fx.path(QStringLiteral("system/pass/passwords.bt"))));
    QProcess inside;
    inside.start(tool, { QStringLiteral("2"), fx.path(QString()) });
    inside.write("654321\n");
    inside.closeWriteChannel();
    QVERIFY(inside.waitForFinished(60000));
    QCOMPARE(inside.exitCode(), 0);
    QVERIFY(
        verifyPassword(readPasswordHashes(fx.path(QStringLiteral("kept/passwords.bt")))[1], QStringLiteral("654321")));
}

void TestHostileFiles::writePastTheFileSizeLimitFailsAndTheProgramLives()
{
    Fixture fx;
    fx.writeLines(
        QStringLiteral("top/best.bt"), { QStringLiteral("1"), QStringLiteral("__3___Оля___01.01.2004___10:00:00") });
    const QByteArray before = fx.bytes(QStringLiteral("top/best.bt"));
    const QStringList entries = manyNames(500);
    // The program's own signal setting, not the test's, keeps the child alive.
    const int code = inChild(
        [&] {
            ignoreFileSizeSignal();
            try {
                writeBestTable(entries);
            } catch (const FileError&) {
                return 7;
            }
            return 0;
        },
        { .fileLimit = 1024 });
    QCOMPARE(code, 7);
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), before);
}

void TestHostileFiles::passwordToolPastTheFileSizeLimitRefusesAndLives()
{
    Fixture fx;
    PasswordHashes hashes { hashPassword(QStringLiteral("111111")), hashPassword(QStringLiteral("222222")),
        hashPassword(QStringLiteral("333333")) };
    fx.writeText(QStringLiteral("system/pass/passwords.bt"), passwordSettingsText(hashes));
    const QByteArray before = fx.bytes(QStringLiteral("system/pass/passwords.bt"));
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-passwd");
    QProcess run;
    // ulimit -f 0: no file may grow at all.
    run.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("ulimit -f 0; exec \"$0\" 1 \"$1\""), tool, fx.path(QString()) });
    run.write("654321\n");
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("не удаётся записать")));
    QCOMPARE(fx.bytes(QStringLiteral("system/pass/passwords.bt")), before);
}

void TestHostileFiles::filePastItsBoundIsADamagedFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<std::function<void()>>("read");

    QTest::newRow("text table") << QStringLiteral("system/main/texts3.bt") << fileLimits::kTextTable
                                << std::function<void()>([] { TextTable table(QStringLiteral("texts3.bt")); });
    QTest::newRow("question") << QStringLiteral("questions/L1/1.qs") << fileLimits::kQuestion
                              << std::function<void()>([] {
                                     GameState state;
                                     readQuestionFile(questionFilePath(1, 1), state);
                                 });
    QTest::newRow("question limit") << QStringLiteral("system/mx.bt") << fileLimits::kSmallFile
                                    << std::function<void()>([] { readQuestionLimit(); });
    QTest::newRow("player list") << QStringLiteral("users/config/users.bt") << fileLimits::kPlayerList
                                 << std::function<void()>([] { readPlayerList([](const QString&) {}); });
    QTest::newRow("last player") << QStringLiteral("users/config/config.bt") << fileLimits::kSmallFile
                                 << std::function<void()>([] { readLastPlayer(); });
    QTest::newRow("best results") << QStringLiteral("top/best.bt") << fileLimits::kBestTable
                                  << std::function<void()>([] { readBestTable([](const QString&) {}); });
    QTest::newRow("saved game") << QStringLiteral("save/save.bt") << fileLimits::kSavedGame
                                << std::function<void()>([] { readSavedGame(savedGamePath()); });
    QTest::newRow("position") << QStringLiteral("system/position/pos.bt") << fileLimits::kSmallFile
                              << std::function<void()>([] {
                                     QWidget window;
                                     readPosition(window);
                                 });
    QTest::newRow("passwords") << QStringLiteral("system/pass/passwords.bt") << fileLimits::kSmallFile
                               << std::function<void()>([] { readPasswordHashes(passwordSettingsPath()); });
}

void TestHostileFiles::filePastItsBoundIsADamagedFile()
{
    QFETCH(QString, relative);
    QFETCH(qint64, bound);
    QFETCH(std::function<void()>, read);
    Fixture fx;
    // A line that fills the file: at the bound the reader reads it, one byte past it
    // the file is damaged before a byte of it is read.
    fx.writeText(relative, QString());
    QFile file(fx.path(relative));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(bound));
    file.close();
    const int atBound = errorKind(read);
    QVERIFY(atBound != 1 && atBound != 2);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(bound + 1));
    file.close();
    QCOMPARE(errorKind(read), 3);
    try {
        read();
    } catch (const FileError& error) {
        QVERIFY(QString::fromStdString(error.what()).startsWith(QStringLiteral("Larger than")));
    }

    // The checker reports it as an error of that file.
    const QList<DataProblem> problems = checkDataFolder(fx.path(QString()));
    const auto about = std::find_if(
        problems.begin(), problems.end(), [&](const DataProblem& problem) { return problem.path == relative; });
    QVERIFY(about != problems.end());
    QCOMPARE(about->severity, DataProblem::Severity::Error);
    QCOMPARE(about->text,
        QStringLiteral("файл больше %1 КБ: игра не читает такой файл и считает его испорченным").arg(bound / 1024));
}

void TestHostileFiles::historyPastItsBoundStaysEmptyWithoutMessage()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts4.bt"), { QStringLiteral("История"), QStringLiteral("Закрыть") });
    QByteArray rtf = QByteArrayLiteral("{\\rtf1\\ansi ");
    while (rtf.size() <= fileLimits::kHistory)
        rtf += QByteArrayLiteral("\\par История игры. ");
    rtf += '}';
    fx.writeBytes(QStringLiteral("help/history.bt"), rtf);
    ScriptedDialogs dialogs;
    frmHistory history;
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(history.rtb->document()->isEmpty());
    QCOMPARE(history.windowTitle(), QStringLiteral("История"));
}

void TestHostileFiles::secondCopyOnTheDataFolderLeavesEveryFileAlone()
{
    Fixture fx;
    fx.copyBundledData();
    QLockFile first(gameLockPath());
    QVERIFY(lockDataFolder(first));
    const QByteArray lockBytes = fx.bytes(QStringLiteral("viktorina.lock"));
    QVERIFY(!lockBytes.isEmpty());
    QMap<QString, QByteArray> before;
    QDirIterator files(fx.path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before[path] = file.readAll();
    }

    // A second copy, a process of its own, finds the folder taken and says so.
    const int code = inChild([] {
        ScriptedDialogs dialogs;
        QLockFile second(gameLockPath());
        if (lockDataFolder(second))
            return 1;
        tellGameAlreadyRunning();
        return dialogs.messages.size() == 1 && dialogs.messages[0].text == QStringLiteral("Игра уже запущена!")
                && dialogs.messages[0].title == QStringLiteral("Упс...")
                && dialogs.messages[0].icon == MsgIcon::Exclamation
            ? 0
            : 2;
    });
    QCOMPARE(code, 0);
    QMap<QString, QByteArray> after;
    QDirIterator again(fx.path(QString()), QDir::Files, QDirIterator::Subdirectories);
    while (again.hasNext()) {
        const QString path = again.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        after[path] = file.readAll();
    }
    QCOMPARE(after, before);

    first.unlock();
    QVERIFY(!fx.exists(QStringLiteral("viktorina.lock")));
}

void TestHostileFiles::lockOfAnEndedCopyIsTakenOver()
{
    Fixture fx;
    fx.makeFolder(QStringLiteral("system"));
    // A copy that was killed leaves its lock behind; its process is gone.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    fx.writeBytes(QStringLiteral("viktorina.lock"),
        QByteArray::number(gone) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n');
    QLockFile lock(gameLockPath());
    QVERIFY(lockDataFolder(lock));
    QCOMPARE(fx.bytes(QStringLiteral("viktorina.lock")).split('\n').first(), QByteArray::number(getpid()));
}

void TestHostileFiles::laterStartBringsTheRunningGameForward()
{
    Fixture fx;
    QVERIFY(!bringRunningGameForward()); // nothing runs on this folder yet
    QObject running;
    listenForLaterStarts(&running);
    QDialog game;
    game.setModal(true);
    game.show();
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    QVERIFY(bringRunningGameForward());
    QTRY_COMPARE(QApplication::activeWindow(), &game);

    // Another data folder has a game of its own.
    Fixture elsewhere;
    QVERIFY(!bringRunningGameForward());
}

void TestHostileFiles::unreadableFilesAreOtherFailuresNotMissingOnes()
{
    Fixture fx;
    openPathToOthers(fx.path(QString()));
    fx.writeTable(QStringLiteral("texts3.bt"),
        { QStringLiteral("Рекорды"), QStringLiteral("Сохранить"), QStringLiteral("Удалить") });
    fx.writeLines(QStringLiteral("top/best.bt"), { QStringLiteral("0") });
    fx.writeLines(QStringLiteral("save/save.bt"), { QStringLiteral("0") });
    QFile::setPermissions(fx.path(QStringLiteral("system/main/texts3.bt")), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(fx.path(QStringLiteral("top")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    openPathToOthers(fx.path(QStringLiteral("save")));
    QFile::setPermissions(fx.path(QStringLiteral("save")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Each read as nobody: 3 is a failure other than a missing file or folder.
    QCOMPARE(
        inChild([] { return errorKind([] { TextTable table(QStringLiteral("texts3.bt")); }); }, { .uid = kNobody }), 3);
    QCOMPARE(inChild([] { return errorKind([] { readBestTable([](const QString&) {}); }); }, { .uid = kNobody }), 3);
    QCOMPARE(inChild([] { return errorKind([] { readSavedGame(savedGamePath()); }); }, { .uid = kNobody }), 3);
    // A window meets them silently: no "не найден" box.
    QCOMPARE(inChild(
                 [] {
                     ScriptedDialogs dialogs;
                     frmBest best;
                     return dialogs.messages.isEmpty() && best.windowTitle() == QStringLiteral("Form1") ? 0 : 1;
                 },
                 { .uid = kNobody }),
        0);
    // And a file truly missing in a folder that may be read is still told as missing.
    QCOMPARE(inChild([] { return errorKind([] { readPlayerList([](const QString&) {}); }); }, { .uid = kNobody }), 2);
    fx.makeFolder(QStringLiteral("users/config"));
    openPathToOthers(fx.path(QStringLiteral("users/config")));
    QCOMPARE(inChild([] { return errorKind([] { readPlayerList([](const QString&) {}); }); }, { .uid = kNobody }), 1);
}

void TestHostileFiles::unreadablePasswordSettingsAreTold()
{
    Fixture fx;
    openPathToOthers(fx.path(QString()));
    fx.writeTable(QStringLiteral("texts9.bt"),
        { QStringLiteral("Пароль"), QStringLiteral("Введите пароль"), QString(), QStringLiteral("ОК") });
    fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("0\r\n0\r\n"));
    PasswordHashes hashes { hashPassword(QStringLiteral("111111")), hashPassword(QStringLiteral("222222")),
        hashPassword(QStringLiteral("333333")) };
    fx.writeText(QStringLiteral("system/pass/passwords.bt"), passwordSettingsText(hashes));
    openPathToOthers(fx.path(QStringLiteral("system/pass")));
    QFile::setPermissions(fx.path(QStringLiteral("system/pass/passwords.bt")), QFile::ReadOwner | QFile::WriteOwner);

    // The window verifies on a pooled thread, and a forked child has none of its parent's
    // pooled threads: the whole process takes the unprivileged player's identity instead
    // (for every thread), and root's again afterwards.
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    frmPass pass(state, main);
    pass.Text1->setText(QStringLiteral("111111"));
    QSignalSpy verdict(&pass, &frmPass::checkFinished);
    QCOMPARE(setegid(65534), 0);
    QCOMPARE(seteuid(kNobody), 0);
    pass.Command1->click();
    const bool told = verdict.wait(60000);
    QCOMPARE(seteuid(0), 0);
    QCOMPARE(setegid(0), 0);
    QVERIFY(told);
    QVERIFY(!state.PassAccepted);
    QVERIFY(!pass.isUnloaded());
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Настройки паролей не читаются!"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Ошибка!!!"));
    // The same file readable again admits the right password.
    QCOMPARE(checkReservedPlayerPassword(QStringLiteral("111111")), PasswordVerdict::Accepted);
}

void TestHostileFiles::checkerAndPasswordToolTellUnreadableFromMissing()
{
    Fixture fx;
    fx.copyBundledData();
    openPathToOthers(fx.path(QString()));
    QDirIterator all(fx.path(QString()), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (all.hasNext())
        openPathToOthers(all.next());
    QFile::setPermissions(fx.path(QStringLiteral("top")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(fx.path(QStringLiteral("system/pass/passwords.bt")), QFile::ReadOwner | QFile::WriteOwner);
    const QString folder = fx.path(QString());

    // 0: top/best.bt is told unreadable, not missing.
    QCOMPARE(inChild(
                 [&folder] {
                     for (const DataProblem& problem : checkDataFolder(folder)) {
                         if (problem.path == QStringLiteral("top/best.bt"))
                             return problem.text == QStringLiteral("файл не читается: нет доступа к его папке") ? 0 : 1;
                     }
                     return 2;
                 },
                 { .uid = kNobody }),
        0);

    // The unprivileged player runs a copy of the tool, since the build folder may lie where
    // only its owner can go.
    QTemporaryDir programs;
    QVERIFY(programs.isValid());
    openPathToOthers(programs.path());
    const QString tool = programs.filePath(QStringLiteral("viktorina-passwd"));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-passwd"), tool));
    QVERIFY(QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOther | QFile::ReadOther));
    QProcess run;
    run.start(QStringLiteral("setpriv"),
        { QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"), tool,
            QStringLiteral("1"), folder });
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardError()).trimmed(),
        QStringLiteral("viktorina-passwd: файл %1 не читается; ничего не изменено.")
            .arg(fx.path(QStringLiteral("system/pass/passwords.bt"))));
}

void TestHostileFiles::checkerCountsAtMost32767QuestionFiles()
{
    Fixture fx;
    fx.copyBundledData();
    const QString level = fx.path(QStringLiteral("questions/L1"));
    QDir(level).removeRecursively();
    QDir().mkpath(level);
    for (int n = 1; n <= 40000; ++n) {
        QFile file(level + QStringLiteral("/%1.qs").arg(n));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Every question its own, so the checker has no repeat to warn about.
        file.write(cp1251(QStringLiteral("Вопрос %1\r\nА\r\nБ\r\nВ\r\nГ\r\nБ\r\n").arg(n)));
    }
    const QList<DataProblem> problems = checkDataFolder(fx.path(QString()));
    QList<DataProblem> aboutLevel;
    for (const DataProblem& problem : problems) {
        if (problem.path.startsWith(QStringLiteral("questions/L1")))
            aboutLevel << problem;
    }
    QCOMPARE(aboutLevel.size(), 1);
    QCOMPARE(aboutLevel[0].path, QStringLiteral("questions/L1"));
    QCOMPARE(aboutLevel[0].severity, DataProblem::Severity::Error);
    QCOMPARE(aboutLevel[0].text,
        QStringLiteral("файлов .qs в папке — 40000, а игра считает не больше 32767: вопросы после 32767.qs она не "
                       "покажет"));
}

void TestHostileFiles::checkerQuotesOnlyTheHeadOfALongLine()
{
    Fixture fx;
    fx.copyBundledData();
    const QString head = QStringLiteral("Ответ, которого нет среди ответов, и он очень длинный: ");
    const QString longAnswer = head + QString(1'000'000, u'ы');
    fx.writeLines(QStringLiteral("questions/L1/1.qs"),
        { QStringLiteral("Вопрос"), QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г"),
            longAnswer });
    const QList<DataProblem> problems = checkDataFolder(fx.path(QString()));
    const auto about = std::find_if(problems.begin(), problems.end(), [](const DataProblem& problem) {
        return problem.path == QStringLiteral("questions/L1/1.qs") && problem.line == 6;
    });
    QVERIFY(about != problems.end());
    QCOMPARE(about->text,
        QStringLiteral("правильный ответ «%1» не совпадает ни с одним из ответов в строках 2–5: на этот "
                       "вопрос нельзя ответить верно")
            .arg(longAnswer.left(60) + QChar(0x2026)));
}

VIKTORINA_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
