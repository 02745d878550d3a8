// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameLock.h"
#include "support/ChildProcess.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The lock that keeps a second copy off the data folder, and the socket through which a
// later start brings the running copy forward.
class TestGameLock : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void lockWithoutLiveOwnerIsTakenOver_data();
    void lockWithoutLiveOwnerIsTakenOver();
    void lockOfALiveCopyIsLeftAlone_data();
    void lockOfALiveCopyIsLeftAlone();
    void lockThatCannotBeRemovedIsNamed_data();
    void lockThatCannotBeRemovedIsNamed();
    void socketLivesInTheRuntimeFolder();
    void laterStartPassesItsActivationToken_data();
    void laterStartPassesItsActivationToken();
};

namespace {

const uid_t kNobody = 65534;

/// A process number that no process has now.
pid_t endedProcess()
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    return gone;
}

/// The lock file's text as Qt writes it, for process pid.
QByteArray lockText(qint64 pid)
{
    return QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
}

/// Makes the data folder of fx a shared one, as 777 (with the sticky bit when sticky).
void shareDataFolder(const Fixture& fx, bool sticky = false)
{
    openPathToOthers(fx.path(QString()), QFile::ExeOther);
    ::chmod(QFile::encodeName(fx.path(QString())).constData(), sticky ? 01777 : 0777);
}

/// Takes the data folder in a child process as uid; the child's exit code is the outcome
/// (0 held, 1 a running game, 2 a lock in the way with its message as expected).
int takeInChild(uid_t uid, const QString& expectedProblem = QString())
{
    return inChild(
        [&] {
            QLockFile lock(gameLockPath());
            QString problem;
            switch (takeDataFolder(lock, &problem)) {
            case DataFolderLock::Held:
                return lock.isLocked() ? 0 : 10;
            case DataFolderLock::GameRunning:
                return 1;
            case DataFolderLock::CannotTakeOver:
                return problem == expectedProblem ? 2 : 12;
            }
            return 13;
        },
        { .uid = uid });
}

/// Sets the lock file's time an hour back: a lock left long ago.
void ageLock(const Fixture& fx)
{
    const QByteArray path = QFile::encodeName(fx.path(QStringLiteral("viktorina.lock")));
    const timespec times[2] = { { time(nullptr) - 3600, 0 }, { time(nullptr) - 3600, 0 } };
    utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
}

} // namespace

void TestGameLock::cleanup()
{
    seams::setBringForwardHook({});
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
}

void TestGameLock::lockWithoutLiveOwnerIsTakenOver_data()
{
    QTest::addColumn<std::function<void(const Fixture&)>>("leave");
    QTest::addColumn<bool>("asOtherUser");
    const QString lock = QStringLiteral("viktorina.lock");
    QTest::newRow("empty, after a power cut")
        << std::function([lock](const Fixture& fx) { fx.writeBytes(lock, QByteArray()); }) << false;
    QTest::newRow("not a lock") << std::function([lock](const Fixture& fx) {
        fx.writeBytes(lock, QByteArrayLiteral("\x01\x02 no lock"));
    }) << false;
    QTest::newRow("an empty folder") << std::function([lock](const Fixture& fx) { fx.makeFolder(lock); }) << false;
    QTest::newRow("a link to nowhere") << std::function([lock](const Fixture& fx) {
        QFile::link(fx.path(QStringLiteral("nowhere")), fx.path(lock));
    }) << false;
    QTest::newRow("a link to a lock of an ended copy") << std::function([lock](const Fixture& fx) {
        fx.writeBytes(QStringLiteral("other.lock"), lockText(endedProcess()));
        QFile::link(fx.path(QStringLiteral("other.lock")), fx.path(lock));
    }) << false;
    // In a shared folder: another user's copy was killed and left its lock.
    QTest::newRow("another user's, of an ended copy") << std::function([lock](const Fixture& fx) {
        fx.writeBytes(lock, lockText(endedProcess()));
        QFile::setPermissions(fx.path(lock), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }) << true;
    QTest::newRow("another user's, unreadable, held by no one") << std::function([lock](const Fixture& fx) {
        fx.writeBytes(lock, lockText(endedProcess()));
        QFile::setPermissions(fx.path(lock), QFile::ReadOwner | QFile::WriteOwner);
    }) << true;
    QTest::newRow("another user's, empty")
        << std::function([lock](const Fixture& fx) { fx.writeBytes(lock, QByteArray()); }) << true;
}

void TestGameLock::lockWithoutLiveOwnerIsTakenOver()
{
    QFETCH(std::function<void(const Fixture&)>, leave);
    QFETCH(bool, asOtherUser);
    Fixture fx;
    shareDataFolder(fx);
    leave(fx);
    ageLock(fx);
    QCOMPARE(takeInChild(asOtherUser ? kNobody : uid_t(-1)), 0);
    // The child's lock went with it; the file is free again.
    QVERIFY(!fx.exists(QStringLiteral("viktorina.lock")));
    QLockFile again(gameLockPath());
    QCOMPARE(takeDataFolder(again), DataFolderLock::Held);
    QCOMPARE(fx.bytes(QStringLiteral("viktorina.lock")).split('\n').first(), QByteArray::number(getpid()));
}

void TestGameLock::lockOfALiveCopyIsLeftAlone_data()
{
    QTest::addColumn<bool>("asOtherUser");
    QTest::addColumn<QFile::Permissions>("mode");
    QTest::newRow("this user's copy") << false << (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QTest::newRow("another user's copy") << true << (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QTest::newRow("another user's copy, lock unreadable") << true << (QFile::ReadOwner | QFile::WriteOwner);
}

void TestGameLock::lockOfALiveCopyIsLeftAlone()
{
    QFETCH(bool, asOtherUser);
    QFETCH(QFile::Permissions, mode);
    Fixture fx;
    shareDataFolder(fx);
    QLockFile running(gameLockPath());
    QCOMPARE(takeDataFolder(running), DataFolderLock::Held);
    QFile::setPermissions(gameLockPath(), mode);
    const QByteArray before = fx.bytes(QStringLiteral("viktorina.lock"));
    QCOMPARE(takeInChild(asOtherUser ? kNobody : uid_t(-1)), 1);
    QCOMPARE(fx.bytes(QStringLiteral("viktorina.lock")), before);
    QVERIFY(running.isLocked());

    // An empty lock made a moment ago is a copy starting up: it is left to it.
    running.unlock();
    fx.writeBytes(QStringLiteral("viktorina.lock"), QByteArray());
    QCOMPARE(takeInChild(uid_t(-1)), 1);
    QVERIFY(fx.exists(QStringLiteral("viktorina.lock")));
}

void TestGameLock::lockThatCannotBeRemovedIsNamed_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("why");
    QTest::newRow("another user's lock in a sticky shared folder")
        << false << QStringLiteral("нет прав на его удаление");
    QTest::newRow("a folder with files in it") << true << QStringLiteral("на его месте непустая папка");
}

void TestGameLock::lockThatCannotBeRemovedIsNamed()
{
    QFETCH(bool, folder);
    QFETCH(QString, why);
    Fixture fx;
    const QString lock = QStringLiteral("viktorina.lock");
    if (folder) {
        fx.writeBytes(lock + QStringLiteral("/inside"), QByteArrayLiteral("x"));
        shareDataFolder(fx);
    } else {
        fx.writeBytes(lock, lockText(endedProcess()));
        shareDataFolder(fx, true);
    }
    ageLock(fx);
    const QString expected
        = QStringLiteral("Файл блокировки %1 остался от игры, которая уже не работает, но его нельзя "
                         "удалить: %2. Удалите его и запустите игру снова.")
              .arg(QDir::toNativeSeparators(fx.path(lock)), why);
    QCOMPARE(takeInChild(folder ? uid_t(-1) : kNobody, expected), 2);
    QVERIFY(fx.exists(lock));

    // The game says so in a box of its own, not that it is running already.
    ScriptedDialogs dialogs;
    tellLockInTheWay(expected);
    QCOMPARE(dialogs.messageTexts(), QStringList { expected });
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
}

void TestGameLock::socketLivesInTheRuntimeFolder()
{
    Fixture fx;
    QTemporaryDir runtime;
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(gameSocketFolder(), runtime.path());
    {
        QObject running;
        listenForLaterStarts(&running);
        const QStringList sockets = QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(sockets.size(), 1);
        QVERIFY(sockets[0].startsWith(QStringLiteral("viktorina-")));
        QVERIFY(bringRunningGameForward());
    }
    QVERIFY(QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty());

    // A runtime folder others may look into is not used, nor is the temporary folder then.
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0755) == 0);
    QCOMPARE(gameSocketFolder(), QString());
    {
        QObject running;
        listenForLaterStarts(&running);
        QVERIFY(QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!bringRunningGameForward());
    }

    // Without one, a folder of this user's alone in the temporary folder.
    QTemporaryDir temporary;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString own = temporary.path() + QStringLiteral("/viktorina-%1").arg(getuid());
    QCOMPARE(gameSocketFolder(), own);
    QCOMPARE(QFileInfo(own).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // One that someone else made there first is not.
    QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
    QCOMPARE(gameSocketFolder(), QString());
    qunsetenv("TMPDIR");
}

void TestGameLock::laterStartPassesItsActivationToken_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("passed");
    QTest::newRow("Wayland activation token")
        << QByteArray("XDG_ACTIVATION_TOKEN") << QByteArray("a1b2c3-token") << QByteArray("a1b2c3-token");
    QTest::newRow("X11 startup id") << QByteArray("DESKTOP_STARTUP_ID") << QByteArray("launcher-42_TIME123456")
                                    << QByteArray("launcher-42_TIME123456");
    QTest::newRow("no token") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("not a token") << QByteArray("XDG_ACTIVATION_TOKEN") << QByteArray("two words") << QByteArray();
}

void TestGameLock::laterStartPassesItsActivationToken()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, passed);
    Fixture fx;
    QTemporaryDir runtime;
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QObject running;
    listenForLaterStarts(&running);
    QDialog game;
    game.show();
    QList<QPair<QWidget*, QByteArray>> requests;
    seams::setBringForwardHook([&](QWidget& window, const QByteArray& token) { requests.append({ &window, token }); });

    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    QVERIFY(bringRunningGameForward());
    QTRY_COMPARE(requests.size(), 1);
    QCOMPARE(requests[0].first, &game);
    QCOMPARE(requests[0].second, passed);
    qunsetenv("XDG_RUNTIME_DIR");
}

VIKTORINA_TEST_MAIN(TestGameLock)
#include "tst_gamelock.moc"
