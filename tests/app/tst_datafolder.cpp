// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DataFolderStart.h"
#include "app/GameState.h"
#include "app/frmLoad.h"
#include "app/frmMain.h"
#include "formats/AppDir.h"
#include "formats/DataPaths.h"
#include "support/ChildProcess.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The files of a folder: relative path, bytes and modes, to tell that it was left alone.
using FolderContents = QMap<QString, QPair<QByteArray, QFileDevice::Permissions>>;

FolderContents contentsOf(const QString& folder)
{
    FolderContents contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QByteArray bytes;
        QFile file(entry.filePath());
        if (entry.isFile() && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        contents.insert(QDir(folder).relativeFilePath(entry.filePath()), { bytes, entry.permissions() });
    }
    return contents;
}

/// An installed game in a temporary folder: the program's folder prefix/bin, the
/// installed copy prefix/share/viktorina/data, the user's data location and a folder
/// elsewhere for --data. While it lives, prefix/bin is the program's folder and the
/// user's data location is its own.
class InstalledGame
{
public:
    InstalledGame()
        : m_previousDataHome(qgetenv("XDG_DATA_HOME"))
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("prefix/bin"));
        seams::setAppDir(path(QStringLiteral("prefix/bin")));
        qputenv("XDG_DATA_HOME", path(QStringLiteral("home/.local/share")).toLocal8Bit());
    }
    ~InstalledGame()
    {
        uninstall();
        seams::setAppDir(QString());
        setDataFolder(QString());
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    }

    QString path(const QString& relative) const { return m_dir.path() + u'/' + relative; }
    QString programFolder() const { return path(QStringLiteral("prefix/bin")); }
    QString installed() const { return path(QStringLiteral("prefix/share/viktorina/data")); }
    QString beside() const { return path(QStringLiteral("prefix/bin/data")); }
    QString user() const { return path(QStringLiteral("home/.local/share/viktorina/data")); }
    QString elsewhere() const { return path(QStringLiteral("elsewhere")); }

    void write(const QString& file, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    QByteArray read(const QString& file) const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    /// The installed copy, read-only as a package leaves it.
    void install(const QMap<QString, QByteArray>& files) const
    {
        for (auto it = files.begin(); it != files.end(); ++it)
            write(installed() + u'/' + it.key(), it.value());
        makeReadOnly(installed());
    }

    static void makeReadOnly(const QString& folder)
    {
        const QFileDevice::Permissions file = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const QFileDevice::Permissions dir
            = file | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            QFile::setPermissions(entry.filePath(), entry.isDir() ? dir : file);
        }
        QFile::setPermissions(folder, dir);
    }

    /// Makes the installed copy writable again, so that it can be replaced or removed.
    void uninstall() const
    {
        QDirIterator it(installed(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QFile::setPermissions(installed(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        while (it.hasNext()) {
            const QString entry = it.next();
            QFile::setPermissions(entry, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_previousDataHome;
};

const QMap<QString, QByteArray> kInstalledFiles {
    { QStringLiteral("system/mx.bt"), QByteArrayLiteral("limit\r\n\r\n16\r\n\r\n") },
    { QStringLiteral("users/config/users.bt"), QByteArrayLiteral("3\r\n\xd2\xe0\xe2\xf0\xe0\xed\r\n") },
    { QStringLiteral("system/position/pos.bt"), QByteArrayLiteral("1500\r\n900") },
    { QStringLiteral("questions/L1/1.qs"), QByteArrayLiteral("q\r\na\r\nb\r\nc\r\nd\r\na\r\n") },
};

struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs one of the game's tools copied into the installed game's program folder, with
/// the installed game's user data location.
ToolRun runInstalledTool(const InstalledGame& game, const QString& name, const QStringList& arguments,
    const QByteArray& input = QByteArray())
{
    const QString program = game.programFolder() + u'/' + name;
    if (!QFileInfo::exists(program) && !QFile::copy(QCoreApplication::applicationDirPath() + "/../" + name, program))
        return {};
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), game.path(QStringLiteral("home/.local/share")));
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForStarted())
        return {};
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return { tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError() };
}

} // namespace

// Where the game keeps its data: the folder given, the one beside the program, or the
// user's own folder filled from the installed copy.
class TestDataFolder : public QObject
{
    Q_OBJECT
private slots:
    void folderIsChosenInOrder_data();
    void folderIsChosenInOrder();
    void fillingCopiesOnlyMissingFilesAndLeavesTheInstalledCopy();
    void filesOfANewerVersionArrive();
    void unusableDataFolderIsToldAndTheGameEnds_data();
    void unusableDataFolderIsToldAndTheGameEnds();
    void fillThatFailsNamesTheFileAndWhy();
    void fillOnAFullDiskNamesTheFileAndWhy();
    void listOfOfferedFilesThatIsAPipeIsNotRead();
    void bankRewrittenByTheGuideStaysAsTheAuthorLeftIt();
    void toolsUseTheUsersFolderToo();
    void questionsToolFillsTheUsersFolderOnlyToWriteIt();
};

void TestDataFolder::folderIsChosenInOrder_data()
{
    QTest::addColumn<bool>("option"); // --data names the folder elsewhere
    QTest::addColumn<bool>("beside"); // a data folder beside the program
    QTest::addColumn<bool>("installed"); // an installed copy
    QTest::addColumn<QString>("chosen"); // "elsewhere", "beside" or "user"
    QTest::addColumn<bool>("userFilled"); // the user's folder holds the installed files afterwards

    QTest::newRow("option over everything") << true << true << true << "elsewhere" << false;
    QTest::newRow("option over the installed copy") << true << false << true << "elsewhere" << false;
    QTest::newRow("folder beside the program") << false << true << true << "beside" << false;
    QTest::newRow("installed game") << false << false << true << "user" << true;
    QTest::newRow("no installed copy") << false << false << false << "user" << false;
}

void TestDataFolder::folderIsChosenInOrder()
{
    QFETCH(bool, option);
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, chosen);
    QFETCH(bool, userFilled);

    InstalledGame game;
    if (installed)
        game.install(kInstalledFiles);
    if (beside)
        game.write(game.beside() + QStringLiteral("/system/mx.bt"), "beside");
    game.write(game.elsewhere() + QStringLiteral("/system/mx.bt"), "elsewhere");

    const QString expected = chosen == u"elsewhere" ? game.elsewhere()
        : chosen == u"beside"                       ? game.beside()
                                                    : game.user();
    QCOMPARE(chooseDataFolder(option ? game.elsewhere() : QString(), DataFolderFill::FromInstalledCopy), expected);
    QCOMPARE(dataFolder(), expected);
    QCOMPARE(dataPath(QStringLiteral("system/mx.bt")), expected + QStringLiteral("/system/mx.bt"));
    if (chosen != u"user")
        QCOMPARE(game.read(dataPath(QStringLiteral("system/mx.bt"))), chosen.toLatin1());

    QCOMPARE(QFileInfo::exists(game.user()), userFilled);
    if (userFilled) {
        for (auto it = kInstalledFiles.begin(); it != kInstalledFiles.end(); ++it)
            QCOMPARE(game.read(game.user() + u'/' + it.key()), it.value());
    }
}

void TestDataFolder::fillingCopiesOnlyMissingFilesAndLeavesTheInstalledCopy()
{
    InstalledGame game;
    game.install(kInstalledFiles);
    const FolderContents installedBefore = contentsOf(game.installed());
    // A player has played: the position and the player list are the player's own now.
    game.write(game.user() + QStringLiteral("/system/position/pos.bt"), "3600\r\n1800");
    game.write(game.user() + QStringLiteral("/users/config/users.bt"), "4\r\n");
    game.write(game.user() + QStringLiteral("/users/Ivan.bt"), "Ivan\r\n-1\r\n");

    QCOMPARE(chooseDataFolder(QString(), DataFolderFill::FromInstalledCopy), game.user());

    QCOMPARE(game.read(game.user() + QStringLiteral("/system/position/pos.bt")), QByteArray("3600\r\n1800"));
    QCOMPARE(game.read(game.user() + QStringLiteral("/users/config/users.bt")), QByteArray("4\r\n"));
    QCOMPARE(game.read(game.user() + QStringLiteral("/users/Ivan.bt")), QByteArray("Ivan\r\n-1\r\n"));
    QCOMPARE(game.read(game.user() + QStringLiteral("/system/mx.bt")), kInstalledFiles[QStringLiteral("system/mx.bt")]);
    QCOMPARE(game.read(game.user() + QStringLiteral("/questions/L1/1.qs")),
        kInstalledFiles[QStringLiteral("questions/L1/1.qs")]);
    // The copies of the read-only installed files are the player's to write.
    QVERIFY(QFileInfo(game.user() + QStringLiteral("/system/mx.bt")).permissions() & QFileDevice::WriteOwner);
    QCOMPARE(contentsOf(game.installed()), installedBefore);
}

void TestDataFolder::filesOfANewerVersionArrive()
{
    InstalledGame game;
    game.install(kInstalledFiles);
    chooseDataFolder(QString(), DataFolderFill::FromInstalledCopy);
    game.write(game.user() + QStringLiteral("/system/mx.bt"), "played");
    game.uninstall();

    // A newer version brings a question and a new bank limit.
    QMap<QString, QByteArray> newer = kInstalledFiles;
    newer.insert(QStringLiteral("questions/L1/2.qs"), "new\r\na\r\nb\r\nc\r\nd\r\nb\r\n");
    newer.insert(QStringLiteral("system/mx.bt"), "limit\r\n\r\n17\r\n\r\n");
    game.install(newer);
    chooseDataFolder(QString(), DataFolderFill::FromInstalledCopy);

    QCOMPARE(game.read(game.user() + QStringLiteral("/questions/L1/2.qs")), newer[QStringLiteral("questions/L1/2.qs")]);
    QCOMPARE(game.read(game.user() + QStringLiteral("/system/mx.bt")), QByteArray("played"));
}

namespace {

/// What the game's start says of its data folder: whether it goes on, what it wrote to
/// standard error and the message boxes it showed (text, icon, title).
QString startOutcome(const QString& option)
{
    ScriptedDialogs dialogs;
    QString errText;
    QTextStream err(&errText);
    const bool opened = openGameDataFolder(option, err);
    err.flush();
    QString outcome = QStringLiteral("opened %1\n").arg(opened) + errText;
    for (const ShownMessage& message : dialogs.messages)
        outcome += QStringLiteral("box %1 | %2 | %3\n").arg(message.text).arg(int(message.icon)).arg(message.title);
    return outcome;
}

/// startOutcome in a child process, as the unprivileged player when asNobody, with files
/// of at most fileLimit bytes: a write past it fails as on a full disk.
QString startOutcomeInChild(const QString& option, bool asNobody, rlim_t fileLimit = RLIM_INFINITY)
{
    QTemporaryFile report;
    if (!report.open())
        return QStringLiteral("no report file");
    QFile::setPermissions(
        report.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    // A start that hangs is ended after 20 s, and told as a failed child.
    const int code = inChild(
        [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit bounded { fileLimit, RLIM_INFINITY };
            setrlimit(RLIMIT_FSIZE, &bounded);
            const QByteArray outcome = startOutcome(option).toUtf8();
            // The report itself is written without the bound.
            const rlimit unbounded { RLIM_INFINITY, RLIM_INFINITY };
            setrlimit(RLIMIT_FSIZE, &unbounded);
            return ::write(report.handle(), outcome.constData(), size_t(outcome.size())) == outcome.size() ? 0 : 97;
        },
        { .uid = asNobody ? uid_t(65534) : uid_t(-1), .seconds = 20 });
    if (code != 0)
        return QStringLiteral("the child failed");
    report.seek(0);
    return QString::fromUtf8(report.readAll());
}

} // namespace

void TestDataFolder::unusableDataFolderIsToldAndTheGameEnds_data()
{
    QTest::addColumn<bool>("option"); // --data names the folder elsewhere, else the user's folder
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("problem"); // %1: the folder

    QTest::newRow("--data missing") << true << "missing" << false << "папка данных «%1» не найдена";
    QTest::newRow("--data a file") << true << "file" << false << "«%1» — не папка";
    QTest::newRow("--data unreadable") << true << "unreadable" << true << "папка данных «%1» не читается";
    QTest::newRow("data location a file")
        << false << "location file" << false << "папку данных «%1» не удалось создать: на пути к ней файл, а не папка";
    QTest::newRow("data location not writable")
        << false << "location read-only" << true << "папку данных «%1» не удалось создать: нет прав на запись";
}

void TestDataFolder::unusableDataFolderIsToldAndTheGameEnds()
{
    QFETCH(bool, option);
    QFETCH(QString, fault);
    QFETCH(bool, asNobody);
    QFETCH(QString, problem);
    InstalledGame game;
    game.install(kInstalledFiles);
    const QString location = game.path(QStringLiteral("home/.local/share"));
    if (fault == u"file")
        game.write(game.elsewhere(), "not a folder");
    else if (fault == u"unreadable")
        QVERIFY(QDir().mkpath(game.elsewhere())
            && QFile::setPermissions(game.elsewhere(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    else if (fault == u"location file")
        game.write(location, "not a folder");
    else if (fault == u"location read-only")
        QVERIFY(QDir().mkpath(location));
    if (asNobody)
        openPathToOthers(game.installed());

    const QString folder = option ? game.elsewhere() : game.user();
    const QString text = problem.arg(folder);
    const QString expected = QStringLiteral("opened 0\nviktorina: %1\nbox %2. | %3 | Error\n")
                                 .arg(text, text.left(1).toUpper() + text.mid(1))
                                 .arg(int(MsgIcon::Critical));
    const QString given = option ? game.elsewhere() : QString();
    QCOMPARE(asNobody ? startOutcomeInChild(given, true) : startOutcome(given), expected);
}

void TestDataFolder::fillThatFailsNamesTheFileAndWhy()
{
    InstalledGame game;
    QMap<QString, QByteArray> files = kInstalledFiles;
    const QByteArray history(4096, 'h');
    files.insert(QStringLiteral("help/history.bt"), history);
    game.install(files);

    // Files of at most 1 KiB: the history is cut off as on a disk that is full.
    const QString text
        = QStringLiteral("данные игры не скопированы в папку «%1»: файл help/history.bt не записан — файл "
                         "больше, чем система позволяет записать")
              .arg(game.user());
    QCOMPARE(startOutcomeInChild(QString(), false, 1024),
        QStringLiteral("opened 0\nviktorina: %1\nbox %2. | %3 | Error\n")
            .arg(text, text.left(1).toUpper() + text.mid(1))
            .arg(int(MsgIcon::Critical)));
    // No cut copy stays to be taken for the player's own; every other file arrived.
    QVERIFY(!QFileInfo::exists(game.user() + QStringLiteral("/help/history.bt")));
    for (auto it = kInstalledFiles.begin(); it != kInstalledFiles.end(); ++it)
        QCOMPARE(game.read(game.user() + u'/' + it.key()), it.value());

    // With room again, the next start copies what is missing and goes on.
    QCOMPARE(startOutcome(QString()), QStringLiteral("opened 1\n"));
    QCOMPARE(game.read(game.user() + QStringLiteral("/help/history.bt")), history);
}

void TestDataFolder::fillOnAFullDiskNamesTheFileAndWhy()
{
    InstalledGame game;
    QMap<QString, QByteArray> files = kInstalledFiles;
    const QByteArray history(256 * 1024, 'h');
    files.insert(QStringLiteral("help/history.bt"), history);
    game.install(files);
    const QString location = game.path(QStringLiteral("home/.local/share"));
    QVERIFY(QDir().mkpath(location));

    // The user's data location on a disk of 64 KiB, in a mount namespace of a child's own,
    // so that nothing of it is seen outside the child.
    QTemporaryFile report;
    QVERIFY(report.open());
    const pid_t child = fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", QFile::encodeName(location).constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        QString outcome = startOutcome(QString());
        outcome += QStringLiteral("history there: %1\n")
                       .arg(QFileInfo::exists(game.user() + QStringLiteral("/help/history.bt")));
        for (auto it = kInstalledFiles.begin(); it != kInstalledFiles.end(); ++it) {
            if (game.read(game.user() + u'/' + it.key()) != it.value())
                outcome += QStringLiteral("not copied: %1\n").arg(it.key());
        }
        const QByteArray bytes = outcome.toUtf8();
        _exit(::write(report.handle(), bytes.constData(), size_t(bytes.size())) == bytes.size() ? 0 : 97);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        QSKIP("no small disk can be mounted here (needs root in a mount namespace)");
    QCOMPARE(WEXITSTATUS(status), 0);
    report.seek(0);
    const QString text = QStringLiteral("данные игры не скопированы в папку «%1»: файл help/history.bt не записан — на "
                                        "диске нет места")
                             .arg(game.user());
    QCOMPARE(QString::fromUtf8(report.readAll()),
        QStringLiteral("opened 0\nviktorina: %1\nbox %2. | %3 | Error\nhistory there: 0\n")
            .arg(text, text.left(1).toUpper() + text.mid(1))
            .arg(int(MsgIcon::Critical)));
}

void TestDataFolder::listOfOfferedFilesThatIsAPipeIsNotRead()
{
    InstalledGame game;
    game.install(kInstalledFiles);
    QVERIFY(QDir().mkpath(game.user()));
    QCOMPARE(::mkfifo(QFile::encodeName(offeredFilesListPath(game.user())).constData(), 0600), 0);
    // Taken as a list of nothing: every installed file is offered, and the list written anew.
    QCOMPARE(startOutcomeInChild(QString(), false), QStringLiteral("opened 1\n"));
    for (auto it = kInstalledFiles.begin(); it != kInstalledFiles.end(); ++it)
        QCOMPARE(game.read(game.user() + u'/' + it.key()), it.value());
    QVERIFY(QFileInfo(offeredFilesListPath(game.user())).isFile());
}

void TestDataFolder::bankRewrittenByTheGuideStaysAsTheAuthorLeftIt()
{
    InstalledGame game;
    QMap<QString, QByteArray> files = kInstalledFiles;
    files.insert(QStringLiteral("questions/L1/2.qs"), "q2\r\na\r\nb\r\nc\r\nd\r\nb\r\n");
    game.install(files);
    QCOMPARE(startOutcome(QString()), QStringLiteral("opened 1\n"));

    // The guide's way of rewriting the bank: export it, edit the table (here: one
    // question in place of both), move the questions aside and import the table.
    const ToolRun exported
        = runInstalledTool(game, QStringLiteral("viktorina-questions"), { QStringLiteral("export") });
    QCOMPARE(exported.exitCode, 0);
    const QString table = game.path(QStringLiteral("bank.csv"));
    game.write(table,
        exported.out.left(exported.out.indexOf('\n') + 1)
            + QStringLiteral("1,,Столица Италии?,Милан,Рим,Турин,Генуя,Рим\r\n").toUtf8());
    QVERIFY(QDir().rename(game.user() + QStringLiteral("/questions"), game.path(QStringLiteral("questions-old"))));
    const ToolRun imported
        = runInstalledTool(game, QStringLiteral("viktorina-questions"), { QStringLiteral("import"), table });
    QCOMPARE(QString::fromUtf8(imported.err), QString());
    QCOMPARE(QString::fromUtf8(imported.out), QStringLiteral("Добавлено вопросов: 1 (L1: 1.qs)\n"));

    // The next start brings none of the installed questions back.
    QCOMPARE(startOutcome(QString()), QStringLiteral("opened 1\n"));
    QCOMPARE(QDir(game.user() + QStringLiteral("/questions/L1")).entryList(QDir::Files), QStringList { "1.qs" });
    QCOMPARE(game.read(game.user() + QStringLiteral("/questions/L1/1.qs")),
        cp1251(QStringLiteral("Столица Италии?\r\nМилан\r\nРим\r\nТурин\r\nГенуя\r\nРим\r\n")));
    // Nor any other file the player removed; the list of what was offered says why.
    QFile::remove(game.user() + QStringLiteral("/system/position/pos.bt"));
    QCOMPARE(startOutcome(QString()), QStringLiteral("opened 1\n"));
    QVERIFY(!QFileInfo::exists(game.user() + QStringLiteral("/system/position/pos.bt")));
    QCOMPARE(game.read(offeredFilesListPath(game.user())),
        QByteArray(
            "questions/L1/1.qs\nquestions/L1/2.qs\nsystem/mx.bt\nsystem/position/pos.bt\nusers/config/users.bt\n"));
}

void TestDataFolder::toolsUseTheUsersFolderToo()
{
    InstalledGame game;
    QFile bundled(QStringLiteral(VIKTORINA_SOURCE_DATA "/system/pass/passwords.bt"));
    QVERIFY(bundled.open(QIODevice::ReadOnly));
    QMap<QString, QByteArray> files = kInstalledFiles;
    files.insert(QStringLiteral("system/pass/passwords.bt"), bundled.readAll());
    game.install(files);
    const FolderContents installedBefore = contentsOf(game.installed());

    // The checker only reads: before the game has run there is no folder to check.
    const ToolRun check = runInstalledTool(game, QStringLiteral("viktorina-check"), {});
    QCOMPARE(check.exitCode, 2);
    QCOMPARE(QString::fromUtf8(check.err),
        QStringLiteral("viktorina-check: папка данных «%1» не найдена\n").arg(game.user()));
    QVERIFY(!QFileInfo::exists(game.user()));

    // The password tool fills the user's folder as the game would, and changes it there.
    const ToolRun passwd
        = runInstalledTool(game, QStringLiteral("viktorina-passwd"), { QStringLiteral("1") }, "654321\n");
    QCOMPARE(passwd.exitCode, 0);
    QCOMPARE(QString::fromUtf8(passwd.err), QStringLiteral("Пароль 1 изменён.\n"));
    QVERIFY(game.read(game.user() + QStringLiteral("/system/pass/passwords.bt"))
        != files[QStringLiteral("system/pass/passwords.bt")]);
    QCOMPARE(game.read(game.user() + QStringLiteral("/system/mx.bt")), files[QStringLiteral("system/mx.bt")]);
    QCOMPARE(contentsOf(game.installed()), installedBefore);

    // Now the checker finds the user's folder.
    const ToolRun second = runInstalledTool(game, QStringLiteral("viktorina-check"), {});
    QCOMPARE(second.exitCode, 1);
    QCOMPARE(second.err, QByteArray());
    const QStringList report = QString::fromUtf8(second.out).split(u'\n');
    QCOMPARE(report.first(), QStringLiteral("system/main/textsKV.bt: error: файл не найден"));
    QVERIFY(!second.out.contains("system/pass/passwords.bt"));
}

void TestDataFolder::questionsToolFillsTheUsersFolderOnlyToWriteIt()
{
    InstalledGame game;
    game.install(kInstalledFiles);
    const FolderContents installedBefore = contentsOf(game.installed());
    const QString table = game.path(QStringLiteral("new.csv"));
    game.write(table,
        QStringLiteral("Уровень,Номер,Вопрос,Ответ 1,Ответ 2,Ответ 3,Ответ 4,Правильный ответ\r\n"
                       "1,,Столица Италии?,Милан,Рим,Турин,Генуя,Рим\r\n")
            .toUtf8());
    const QString notFound = QStringLiteral("viktorina-questions: папка данных «%1» не найдена\n").arg(game.user());

    // An export and a dry run only read: before the game has run there is nothing to read.
    for (const QStringList& arguments : { QStringList { QStringLiteral("export") },
             QStringList { QStringLiteral("import"), QStringLiteral("--dry-run"), table } }) {
        const ToolRun run = runInstalledTool(game, QStringLiteral("viktorina-questions"), arguments);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), notFound);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFileInfo::exists(game.user()));
    }

    // An import fills the user's folder as the game would, so the new question comes
    // after the installed one instead of taking its number.
    const ToolRun imported
        = runInstalledTool(game, QStringLiteral("viktorina-questions"), { QStringLiteral("import"), table });
    QCOMPARE(imported.err, QByteArray());
    QCOMPARE(QString::fromUtf8(imported.out), QStringLiteral("Добавлено вопросов: 1 (L1: 2.qs)\n"));
    QCOMPARE(imported.exitCode, 0);
    for (auto it = kInstalledFiles.begin(); it != kInstalledFiles.end(); ++it)
        QCOMPARE(game.read(game.user() + u'/' + it.key()), it.value());
    QCOMPARE(game.read(game.user() + QStringLiteral("/questions/L1/2.qs")),
        cp1251(QStringLiteral("Столица Италии?\r\nМилан\r\nРим\r\nТурин\r\nГенуя\r\nРим\r\n")));
    QCOMPARE(contentsOf(game.installed()), installedBefore);

    // Now the export reads the user's folder: the installed question and the new one.
    const ToolRun exported
        = runInstalledTool(game, QStringLiteral("viktorina-questions"), { QStringLiteral("export") });
    QCOMPARE(QString::fromUtf8(exported.out),
        QStringLiteral("Уровень,Номер,Вопрос,Ответ 1,Ответ 2,Ответ 3,Ответ 4,Правильный ответ\r\n"
                       "1,1,q,a,b,c,d,a\r\n"
                       "1,2,Столица Италии?,Милан,Рим,Турин,Генуя,Рим\r\n"));
    QCOMPARE(QString::fromUtf8(exported.err), QStringLiteral("Выгружено вопросов: 2\n"));
    QCOMPARE(exported.exitCode, 0);
}

VIKTORINA_TEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
