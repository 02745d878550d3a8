// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A named pipe, a device or a link to one in the place of a data file. Reading a pipe
// waits for a writer for ever, reading /dev/zero never ends: every reader of the game,
// the checker and the tools refuse such a file before they read a byte of it, and tell
// it apart from a missing one.

#include "check/DataChecker.h"
#include "formats/BestTable.h"
#include "formats/DataPaths.h"
#include "formats/FileErrors.h"
#include "formats/PasswordSettings.h"
#include "formats/QuestionBank.h"
#include "formats/SavedGame.h"
#include "formats/TextFile.h"
#include "formats/TextTable.h"
#include "platform/RichTextBox.h"
#include "support/ChildProcess.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// How long a read may take before it counts as one that blocks or never ends.
constexpr unsigned kReadSeconds = 10;

/// What a read raised: 0 nothing, 1 FileNotFoundError, 2 FolderNotFoundError,
/// 3 FileError saying "Not a regular file: <path>", 4 another FileError.
int readFailure(const std::function<void()>& read, const QString& path)
{
    try {
        read();
        return 0;
    } catch (const FileNotFoundError&) {
        return 1;
    } catch (const FolderNotFoundError&) {
        return 2;
    } catch (const FileError& error) {
        return QString::fromUtf8(error.what())
                == QStringLiteral("Not a regular file: ") + QDir::toNativeSeparators(path)
            ? 3
            : 4;
    }
}

enum class Special { LinkToDevZero, Fifo, LinkToFifo };

/// Puts a special file at a path of the fixture's data folder (its folder made first).
void makeSpecial(const Fixture& fx, const QString& relative, Special kind)
{
    const QString path = fx.path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::LinkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Special::Fifo:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case Special::LinkToFifo: {
        const QString fifo = fx.path(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, path));
        break;
    }
    }
}

QString kindName(Special kind)
{
    switch (kind) {
    case Special::LinkToDevZero:
        return QStringLiteral("link to /dev/zero");
    case Special::Fifo:
        return QStringLiteral("FIFO");
    case Special::LinkToFifo:
        return QStringLiteral("link to a FIFO");
    }
    return {};
}

const Special kKinds[] { Special::LinkToDevZero, Special::Fifo, Special::LinkToFifo };

} // namespace

class TestSpecialFiles : public QObject
{
    Q_OBJECT
private slots:
    void readersRefuseAFileThatIsNotRegular_data();
    void readersRefuseAFileThatIsNotRegular();
    void appendingToAPipeFailsAtOnce();
    void checkerNamesWhatIsNotARegularFile();
    void passwordGateAndToolTellAPipeApartFromAMissingFile();
    void questionToolRefusesAPipeForATable();
};

void TestSpecialFiles::readersRefuseAFileThatIsNotRegular_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<std::function<void()>>("read");

    const struct
    {
        const char* name;
        QString relative;
        std::function<void()> read;
    } readers[] {
        { "text table", QStringLiteral("system/main/texts3.bt"), [] { TextTable table(QStringLiteral("texts3.bt")); } },
        { "question", QStringLiteral("questions/L1/1.qs"),
            [] {
                Question question;
                readQuestionFile(questionFilePath(1, 1), question);
            } },
        { "question limit", QStringLiteral("system/mx.bt"), [] { readQuestionLimit(); } },
        { "best results", QStringLiteral("top/best.bt"), [] { readBestTable([](const QString&) {}); } },
        { "saved game", QStringLiteral("save/save.bt"), [] { readSavedGame(savedGamePath()); } },
        { "passwords", QStringLiteral("system/pass/passwords.bt"), [] { readPasswordHashes(passwordSettingsPath()); } },
        { "history", QStringLiteral("help/history.bt"),
            [] {
                RichTextBox box;
                box.LoadFile(dataPath(QStringLiteral("help/history.bt")));
            } },
    };
    for (const Special kind : kKinds) {
        for (const auto& reader : readers)
            QTest::addRow("%s, %s", reader.name, qPrintable(kindName(kind)))
                << int(kind) << reader.relative << reader.read;
    }
}

void TestSpecialFiles::readersRefuseAFileThatIsNotRegular()
{
    QFETCH(int, kind);
    QFETCH(QString, relative);
    QFETCH(std::function<void()>, read);
    Fixture fx;
    makeSpecial(fx, relative, Special(kind));
    // Refused at once, as a failure other than a missing file: no "не найден" box.
    const QString path = fx.path(relative);
    QCOMPARE(inChild([&] { return readFailure(read, path); }, { .seconds = kReadSeconds }), 3);
}

void TestSpecialFiles::appendingToAPipeFailsAtOnce()
{
    // The protocol and the player files are appended to: a pipe in their place is a
    // failed write, as a full disk is, not a wait for a reader.
    for (const Special kind : { Special::Fifo, Special::LinkToFifo }) {
        Fixture fx;
        makeSpecial(fx, QStringLiteral("system/protocol.bt"), kind);
        const QString path = fx.path(QStringLiteral("system/protocol.bt"));
        QCOMPARE(inChild(
                     [&] {
                         return readFailure(
                             [&] { writeTextFile(path, QStringLiteral("ответ\r\n"), WriteMode::Append); }, path);
                     },
                     { .seconds = kReadSeconds }),
            3);
    }
}

void TestSpecialFiles::checkerNamesWhatIsNotARegularFile()
{
    Fixture fx;
    fx.writeLines(QStringLiteral("system/mx.bt"), { QStringLiteral("2") });
    // The link is not counted among the level's files, so the one question file counted
    // sends the game, and the checker, to 1.qs.
    makeSpecial(fx, QStringLiteral("questions/L1/1.qs"), Special::LinkToDevZero);
    fx.writeQuestion(1, 2,
        { QStringLiteral("Вопрос?"), QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в"), QStringLiteral("г"),
            QStringLiteral("а") });
    makeSpecial(fx, QStringLiteral("system/main/texts3.bt"), Special::Fifo);
    makeSpecial(fx, QStringLiteral("top/best.bt"), Special::LinkToFifo);
    const QString folder = fx.path(QString());
    // The child prints the problems of those three files, one a line, for the parent to
    // compare: a checker that reads them blocks or fills the memory, and is ended after
    // three seconds without a word.
    QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("report"));
    QCOMPARE(inChild(
                 [&] {
                     QFile file(report);
                     if (!file.open(QIODevice::WriteOnly))
                         return 97;
                     for (const DataProblem& problem : checkDataFolder(folder)) {
                         if (problem.path == QStringLiteral("questions/L1/1.qs")
                             || problem.path == QStringLiteral("top/best.bt")
                             || problem.path == QStringLiteral("system/main/texts3.bt"))
                             file.write(formatProblem(problem).toUtf8() + '\n');
                     }
                     return 0;
                 },
                 { .seconds = 3 }),
        0);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
        QStringLiteral("system/main/texts3.bt: error: не обычный файл, а именованный канал (FIFO): игра его не читает\n"
                       "questions/L1/1.qs: error: не обычный файл, а устройство: игра его не читает\n"
                       "top/best.bt: error: не обычный файл, а именованный канал (FIFO): игра его не читает\n"));
}

void TestSpecialFiles::passwordGateAndToolTellAPipeApartFromAMissingFile()
{
    Fixture fx;
    fx.copyBundledData();
    makeSpecial(fx, QStringLiteral("system/pass/passwords.bt"), Special::Fifo);
    QCOMPARE(inChild(
                 [] {
                     return checkReservedPlayerPassword(QStringLiteral("111111")) == PasswordVerdict::SettingsUnreadable
                         ? 0
                         : 1;
                 },
                 { .seconds = kReadSeconds }),
        0);

    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-passwd"),
        { QStringLiteral("1"), fx.path(QString()) });
    tool.write("123456\n");
    tool.closeWriteChannel();
    const bool ended = tool.waitForFinished(10000);
    if (!ended)
        tool.kill();
    QVERIFY(ended);
    QCOMPARE(QString::fromLocal8Bit(tool.readAllStandardError()),
        QStringLiteral("viktorina-passwd: файл %1 — не обычный файл; ничего не изменено.\n")
            .arg(fx.path(QStringLiteral("system/pass/passwords.bt"))));
    QCOMPARE(tool.exitCode(), 1);
}

void TestSpecialFiles::questionToolRefusesAPipeForATable()
{
    Fixture fx;
    fx.copyBundledData();
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("вопросы.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(table).constData(), 0600), 0);
    for (const bool dryRun : { true, false }) {
        QStringList arguments { QStringLiteral("import"), table, fx.path(QString()) };
        if (dryRun)
            arguments.insert(1, QStringLiteral("--dry-run"));
        QProcess tool;
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../viktorina-questions"), arguments);
        const bool ended = tool.waitForFinished(10000);
        if (!ended)
            tool.kill();
        QVERIFY(ended);
        QCOMPARE(QString::fromUtf8(tool.readAllStandardError()),
            QStringLiteral("viktorina-questions: таблица «%1» — не обычный файл\n").arg(table));
        QCOMPARE(tool.exitCode(), 2);
    }
}

VIKTORINA_TEST_MAIN(TestSpecialFiles)
#include "tst_specialfiles.moc"
