#include "LoginData.h"
#include "formats/PasswordSettings.h"
#include "support/Fixture.h"

#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace logindata;

namespace {

struct ToolRun
{
    int exitCode = -1;
    QByteArray errors;
};

/// The password tool beside the game (the tests' folder lies in the build folder).
QString toolPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-passwd");
}

/// Whether the terminal echoes what is typed on it, and its line ends.
bool echoes(int terminal, tcflag_t flag)
{
    termios settings {};
    return ::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & flag) != 0;
}

ToolRun runTool(const QStringList& arguments, const QByteArray& input)
{
    QProcess tool;
    tool.start(toolPath(), arguments);
    if (!tool.waitForStarted())
        return {};
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000))
        return {};
    ToolRun run;
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.errors = tool.readAllStandardError() + tool.readAllStandardOutput();
    return run;
}

} // namespace

class tst_viktorinaPasswd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPasswordTakesEffectForTheGame_data();
    void newPasswordTakesEffectForTheGame();
    void refusedPasswordChangesNothing_data();
    void refusedPasswordChangesNothing();
    void wrongUsageChangesNothing_data();
    void wrongUsageChangesNothing();
    void dataOptionNamesTheFolder();
    void missingOrDamagedSettingsAreRefused_data();
    void missingOrDamagedSettingsAreRefused();
    void passwordTypedOnATerminalIsNotShown_data();
    void passwordTypedOnATerminalIsNotShown();

private:
    QString m_settings;
};

void tst_viktorinaPasswd::initTestCase()
{
    PasswordHashes hashes;
    for (int i = 0; i < 3; ++i)
        hashes[i] = hashPassword(kPasswords[i]);
    m_settings = passwordSettingsText(hashes);
}

void tst_viktorinaPasswd::newPasswordTakesEffectForTheGame_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("second, LF") << 2 << QByteArray("654321\n");
    QTest::newRow("first, CR LF") << 1 << QByteArray("654321\r\n");
    QTest::newRow("third, no line end") << 3 << QByteArray("654321");
}

void tst_viktorinaPasswd::newPasswordTakesEffectForTheGame()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, input);
    Fixture fixture;
    fixture.writeText(QStringLiteral("system/pass/passwords.bt"), m_settings);

    const ToolRun run = runTool({ QString::number(slot), fixture.root() + QStringLiteral("/data") }, input);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.errors.contains("654321"));

    QVERIFY(isReservedPlayerPassword(QStringLiteral("654321")));
    QVERIFY(!isReservedPlayerPassword(kPasswords[slot - 1]));
    const PasswordHashes hashes = readPasswordHashes(passwordSettingsPath());
    QVERIFY(verifyPassword(hashes[slot - 1], QStringLiteral("654321")));
    for (int other = 0; other < 3; ++other) {
        if (other != slot - 1)
            QVERIFY(verifyPassword(hashes[other], kPasswords[other]));
    }
    QVERIFY(!fixture.bytes(QStringLiteral("system/pass/passwords.bt")).contains("654321"));
}

void tst_viktorinaPasswd::refusedPasswordChangesNothing_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("seven digits") << QByteArray("1234567\n");
    QTest::newRow("five digits") << QByteArray("12345\n");
    QTest::newRow("letters") << QByteArray("12ab56\n");
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("no input") << QByteArray();
    QTest::newRow("trailing space") << QByteArray("123456 \n");
    QTest::newRow("full-width digits") << QStringLiteral("１２３４５６\n").toUtf8();
}

void tst_viktorinaPasswd::refusedPasswordChangesNothing()
{
    QFETCH(QByteArray, input);
    Fixture fixture;
    fixture.writeText(QStringLiteral("system/pass/passwords.bt"), m_settings);
    const QByteArray before = fixture.bytes(QStringLiteral("system/pass/passwords.bt"));

    const ToolRun run = runTool({ QStringLiteral("1"), fixture.root() + QStringLiteral("/data") }, input);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.errors.isEmpty());
    if (input.trimmed().size() > 0)
        QVERIFY(!run.errors.contains(input.trimmed()));
    QCOMPARE(fixture.bytes(QStringLiteral("system/pass/passwords.bt")), before);
    QCOMPARE(QDir(fixture.path(QStringLiteral("system/pass"))).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("passwords.bt") });
}

void tst_viktorinaPasswd::wrongUsageChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("slot 0") << QStringList { QStringLiteral("0"), QStringLiteral("<data>") };
    QTest::newRow("slot 4") << QStringList { QStringLiteral("4"), QStringLiteral("<data>") };
    QTest::newRow("slot in words") << QStringList { QStringLiteral("one"), QStringLiteral("<data>") };
    QTest::newRow("too many") << QStringList { QStringLiteral("1"), QStringLiteral("<data>"), QStringLiteral("x") };
    QTest::newRow("folder twice") << QStringList { QStringLiteral("--data"), QStringLiteral("<data>"),
        QStringLiteral("1"), QStringLiteral("<data>") };
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--force"), QStringLiteral("1"),
        QStringLiteral("<data>") };
}

void tst_viktorinaPasswd::wrongUsageChangesNothing()
{
    QFETCH(QStringList, arguments);
    Fixture fixture;
    fixture.writeText(QStringLiteral("system/pass/passwords.bt"), m_settings);
    const QByteArray before = fixture.bytes(QStringLiteral("system/pass/passwords.bt"));
    arguments.replaceInStrings(QStringLiteral("<data>"), fixture.root() + QStringLiteral("/data"));

    const ToolRun run = runTool(arguments, "654321\n");
    QCOMPARE(run.exitCode, 2);
    QVERIFY(
        run.errors.contains(QStringLiteral("Использование: viktorina-passwd [ПАРАМЕТРЫ] N [ПАПКА-ДАННЫХ]\n").toUtf8()));
    QCOMPARE(fixture.bytes(QStringLiteral("system/pass/passwords.bt")), before);
}

void tst_viktorinaPasswd::dataOptionNamesTheFolder()
{
    Fixture fixture;
    fixture.writeText(QStringLiteral("system/pass/passwords.bt"), m_settings);

    const ToolRun run = runTool(
        { QStringLiteral("--data"), fixture.root() + QStringLiteral("/data"), QStringLiteral("2") }, "654321\n");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QStringLiteral("Пароль 2 изменён.\n").toUtf8());
    const PasswordHashes hashes = readPasswordHashes(fixture.path(QStringLiteral("system/pass/passwords.bt")));
    QVERIFY(verifyPassword(hashes[1], QStringLiteral("654321")));
    QVERIFY(verifyPassword(hashes[0], kPasswords[0]));
    QVERIFY(verifyPassword(hashes[2], kPasswords[2]));
}

void tst_viktorinaPasswd::missingOrDamagedSettingsAreRefused_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: the file is missing
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("only the headers") << QByteArray("h\r\nh\r\n");
    QTest::newRow("clear text") << QByteArray("h\r\nh\r\n111111\r\n222222\r\n333333\r\n.\r\n");
}

void tst_viktorinaPasswd::missingOrDamagedSettingsAreRefused()
{
    QFETCH(QByteArray, settings);
    Fixture fixture;
    fixture.makeFolder(QStringLiteral("system/pass"));
    if (!settings.isEmpty())
        fixture.writeBytes(QStringLiteral("system/pass/passwords.bt"), settings);

    const ToolRun run = runTool({ QStringLiteral("3"), fixture.root() + QStringLiteral("/data") }, "654321\n");
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errors.contains(QStringLiteral("отсутствует или повреждён; ничего не изменено.").toUtf8()));
    QCOMPARE(fixture.exists(QStringLiteral("system/pass/passwords.bt")), !settings.isEmpty());
    QCOMPARE(fixture.bytes(QStringLiteral("system/pass/passwords.bt")), settings);
}

void tst_viktorinaPasswd::passwordTypedOnATerminalIsNotShown_data()
{
    QTest::addColumn<bool>("interrupted");
    QTest::newRow("typed") << false;
    QTest::newRow("interrupted while typing") << true;
}

void tst_viktorinaPasswd::passwordTypedOnATerminalIsNotShown()
{
    QFETCH(bool, interrupted);
    Fixture fixture;
    fixture.writeText(QStringLiteral("system/pass/passwords.bt"), m_settings);
    const QByteArray before = fixture.bytes(QStringLiteral("system/pass/passwords.bt"));

    // A pseudo-terminal stands for the player's: the tool reads from its end, the test
    // types on the other and reads back what the terminal shows.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    auto closeMaster = qScopeGuard([master] { ::close(master); });
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(terminal >= 0);
    auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
    QVERIFY(::fcntl(master, F_SETFD, FD_CLOEXEC) == 0 && ::fcntl(master, F_SETFL, O_NONBLOCK) == 0);
    QVERIFY(echoes(terminal, ECHO));

    QProcess tool;
    tool.setChildProcessModifier([terminal] { ::dup2(terminal, STDIN_FILENO); });
    tool.start(toolPath(), { QStringLiteral("1"), fixture.root() + QStringLiteral("/data") });
    QVERIFY(tool.waitForStarted());
    // The tool asks for the password once the terminal has stopped echoing.
    QByteArray errors;
    const QByteArray prompt = QStringLiteral("Новый пароль 1 (шесть цифр):\n").toUtf8();
    QTRY_VERIFY_WITH_TIMEOUT((errors += tool.readAllStandardError()).contains(prompt), 20000);
    QVERIFY(!echoes(terminal, ECHO));
    QVERIFY(echoes(terminal, ECHONL));

    if (interrupted) {
        QVERIFY(::write(master, "654", 3) == 3);
        QVERIFY(::kill(pid_t(tool.processId()), SIGINT) == 0);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
        QCOMPARE(fixture.bytes(QStringLiteral("system/pass/passwords.bt")), before);
    } else {
        QVERIFY(::write(master, "654321\n", 7) == 7);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(errors + tool.readAllStandardError(), prompt + QStringLiteral("Пароль 1 изменён.\n").toUtf8());
        const PasswordHashes hashes = readPasswordHashes(fixture.path(QStringLiteral("system/pass/passwords.bt")));
        QVERIFY(verifyPassword(hashes[0], QStringLiteral("654321")));
        // Only the line end was shown on the terminal, never a digit.
        char shown[64];
        const ssize_t size = ::read(master, shown, sizeof shown);
        QCOMPARE(QByteArray(shown, int(qMax<ssize_t>(size, 0))), QByteArray("\r\n"));
    }
    // Either way the terminal echoes again afterwards.
    QVERIFY(echoes(terminal, ECHO));
}

QTEST_GUILESS_MAIN(tst_viktorinaPasswd)
#include "tst_viktorinaPasswd.moc"
