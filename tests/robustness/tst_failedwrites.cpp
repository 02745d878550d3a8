// A write that fails part-way (a full disk, a file-size limit) must leave the file the
// game had: each writer runs in a child process whose files may not grow past a limit
// smaller than the new content, so the write starts and then fails.

#include "app/GameState.h"
#include "app/WindowPosition.h"
#include "app/frmMain.h"
#include "formats/BestTable.h"
#include "formats/FileErrors.h"
#include "formats/PlayerFiles.h"
#include "formats/SavedGame.h"
#include "formats/TextFile.h"
#include "platform/OptionButton.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QDir>
#include <QWidget>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Write = std::function<void()>;

/// How a write in the child process ended.
enum class Outcome { Failed, Written, OtherError, Killed };

/// Runs write in a child process whose files may grow to at most limit bytes. The
/// limit signal is ignored, so the write fails with EFBIG instead of ending the child.
Outcome writeInChild(rlim_t limit, const Write& write)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        Outcome outcome = Outcome::OtherError;
        try {
            write();
            outcome = Outcome::Written;
        } catch (const FileError&) {
            outcome = Outcome::Failed;
        } catch (...) {
        }
        // No exit handlers: the child shares the parent's test state and temporary folder.
        _exit(static_cast<int>(outcome));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Outcome::Killed;
    return static_cast<Outcome>(WEXITSTATUS(status));
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// Player names for the list: a few, or enough for a list far larger than the limit.
QStringList players(int count)
{
    QStringList names{QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Зорва")};
    for (int k = 4; k <= count; ++k)
        names << QStringLiteral("Игрок %1").arg(k);
    return names;
}

/// Results-table entries: a few make a file that stays in the write buffer until the
/// end, two thousand one that goes to the disk on the way.
QStringList entries(int count)
{
    QStringList entries;
    for (int k = 1; k <= count; ++k)
        entries << QStringLiteral("__%1___Игрок %1___01.06.2004___14:05:09").arg(k);
    return entries;
}

SavedGame shortGame()
{
    SavedGame game;
    game.PlayerName = QStringLiteral("Человек");
    game.QuestText = QStringLiteral("Какого цвета небо?");
    return game;
}

SavedGame game(qsizetype questionLength)
{
    SavedGame game;
    game.PlayerName = QStringLiteral("Тавран");
    game.QuestText = QString(questionLength, u'в');
    game.AnsText1 = QStringLiteral("Шесть");
    game.AnsText2 = QStringLiteral("Восемь");
    game.AnsText3 = QStringLiteral("Десять");
    game.AnsText4 = QStringLiteral("Четыре");
    game.TrueAnsText = QStringLiteral("Восемь");
    game.score = QStringLiteral("5");
    game.verdict = QStringLiteral("Ответ правильный...");
    game.QuestNumb = 6;
    game.countdown = QStringLiteral("37");
    return game;
}

enum class Writer { FewResults, ManyResults, ShortGame, LongGame, Position, FewPlayers, ManyPlayers, LastPlayer, PlayerFile };

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestFailedWrites : public QObject
{
    Q_OBJECT
private slots:
    void failedReplaceLeavesTheOldFileWholeAndNoTemporaryFile_data();
    void failedReplaceLeavesTheOldFileWholeAndNoTemporaryFile();
    void failedProtocolRecordLeavesTheEarlierRecordsAndNothingElse();
};

void TestFailedWrites::failedReplaceLeavesTheOldFileWholeAndNoTemporaryFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("written"); // what the same write gives without a limit
    QTest::addColumn<int>("limit");

    const QByteArray oldTable = cp1251(QStringLiteral("1\r\n__5___Тавран___01.06.2004___14:05:09\r\n"));
    QTest::newRow("results table, few entries")
        << Writer::FewResults << "top/best.bt" << oldTable << cp1251(bestTableText(entries(10))) << 100;
    QTest::newRow("results table, many entries")
        << Writer::ManyResults << "top/best.bt" << oldTable << cp1251(bestTableText(entries(2000))) << 4096;
    const QByteArray oldGame = cp1251(savedGameText(shortGame()));
    QTest::newRow("saved game, short question")
        << Writer::ShortGame << "save/save.bt" << oldGame << cp1251(savedGameText(game(200))) << 100;
    QTest::newRow("saved game, long question")
        << Writer::LongGame << "save/save.bt" << oldGame << cp1251(savedGameText(game(40000))) << 4096;
    // The window at 8230, 6584 pixels is 123450, 98760 twips: 13 bytes against a limit of 6.
    const QByteArray oldList = cp1251(playerListText(players(3)));
    QTest::newRow("player list, few names")
        << Writer::FewPlayers << "users/config/users.bt" << oldList << cp1251(playerListText(players(12))) << 60;
    QTest::newRow("player list, many names")
        << Writer::ManyPlayers << "users/config/users.bt" << oldList << cp1251(playerListText(players(3000)))
        << 4096;
    QTest::newRow("last player") << Writer::LastPlayer << "users/config/config.bt" << QByteArray("-1")
                                 << QByteArray("12345") << 2;
    QTest::newRow("player file") << Writer::PlayerFile << "users/Тавран.bt"
                                 << cp1251(playerFileText(QStringLiteral("Тавран"), 0))
                                 << cp1251(playerFileText(QStringLiteral("Тавран"), 12345)) << 8;
    QTest::newRow("position") << Writer::Position << "system/position/pos.bt" << QByteArray("1500\r\n900")
                              << QByteArray("123450\r\n98760") << 6;
}

void TestFailedWrites::failedReplaceLeavesTheOldFileWholeAndNoTemporaryFile()
{
    QFETCH(Writer, writer);
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, written);
    QFETCH(int, limit);
    QVERIFY(limit > 0 && limit < written.size());

    Fixture fx;
    fx.writeBytes(file, old);
    QWidget window;
    window.move(8230, 6584);
    Write write;
    switch (writer) {
    case Writer::FewResults:
        write = [] { writeBestTable(entries(10)); };
        break;
    case Writer::ManyResults:
        write = [] { writeBestTable(entries(2000)); };
        break;
    case Writer::ShortGame:
        write = [] { writeSavedGame(savedGamePath(), game(200)); };
        break;
    case Writer::LongGame:
        write = [] { writeSavedGame(savedGamePath(), game(40000)); };
        break;
    case Writer::FewPlayers:
        write = [] { writePlayerList(players(12)); };
        break;
    case Writer::ManyPlayers:
        write = [] { writePlayerList(players(3000)); };
        break;
    case Writer::LastPlayer:
        write = [] { writeLastPlayer(12345); };
        break;
    case Writer::PlayerFile:
        write = [] { writePlayerFile(QStringLiteral("Тавран"), 12345); };
        break;
    case Writer::Position:
        write = [&window] { writePosition(window); };
        break;
    }
    const QString folder = QFileInfo(fx.path(file)).path();
    const QStringList entries = folderEntries(folder);

    QCOMPARE(writeInChild(rlim_t(limit), write), Outcome::Failed);
    QCOMPARE(fx.bytes(file), old);
    QCOMPARE(folderEntries(folder), entries);

    // The same write with room to spare goes through: it was the limit that stopped it.
    QCOMPARE(writeInChild(RLIM_INFINITY, write), Outcome::Written);
    QCOMPARE(fx.bytes(file), written);
    QCOMPARE(folderEntries(folder), entries);
}

void TestFailedWrites::failedProtocolRecordLeavesTheEarlierRecordsAndNothingElse()
{
    Fixture fx;
    writeGameData(fx, 15, 16);
    // The first question's answers are long, so its record is far larger than the limit.
    const QString longAnswer(20000, u'д');
    fx.writeQuestion(1, 1, {QStringLiteral("Вопрос"), longAnswer, QStringLiteral("Ответ 2"), QStringLiteral("Ответ 3"),
                            QStringLiteral("Ответ 4"), longAnswer});
    const QByteArray earlier = cp1251(QStringLiteral("\r\nОтвет 1\r\nОтвет 1\r\nОтвет 2\r\nОтвет 3"));
    fx.writeBytes(QStringLiteral("system/protocol.bt"), earlier);

    ScriptedDialogs dialogs;
    dialogs.onModal = [](QDialog& window) { window.close(); }; // the login: the player is "Человек"
    FixedRandom random{{0.0f}}; // answers in file order, Option1 selected: the long correct one
    GameState state;
    frmMain main(state);
    main.Form_Load();
    QCOMPARE(main.Option1->text(), longAnswer);
    const QStringList entries = folderEntries(fx.path(QStringLiteral("system")));

    const Write answer = [&main] { main.Command1_Click(); };
    const rlim_t limit = rlim_t(earlier.size()) + 1000;
    // The answer counts although its record could not be kept; the file keeps exactly
    // the earlier records, with no torn piece of the new one after them.
    QCOMPARE(writeInChild(limit, answer), Outcome::Written);
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")), earlier);
    QCOMPARE(folderEntries(fx.path(QStringLiteral("system"))), entries);

    answer();
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")),
             earlier + cp1251(QStringLiteral("\r\n") + longAnswer + QStringLiteral("\r\n") + longAnswer));
}

VIKTORINA_TEST_MAIN(TestFailedWrites)
#include "tst_failedwrites.moc"
