// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionsTool.h"

#include "BankExport.h"
#include "BankImport.h"
#include "CsvReader.h"
#include "formats/CommandLine.h"
#include "formats/DataFiles.h"
#include "formats/DataFolderOverride.h"
#include "formats/DataPaths.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>
#include <QThread>
#include <optional>

#include <csignal>

namespace {

constexpr int kDone = 0;
constexpr int kProblems = 1;
constexpr int kCannotRun = 2;

const QString kProgram = QStringLiteral("viktorina-questions");
const QString kDryRun = QStringLiteral("dry-run");

ProgramUsage questionsUsage()
{
    return { kProgram,
        QStringLiteral("export [ПАПКА-ДАННЫХ] > вопросы.csv\n"
                       "import [--dry-run] ТАБЛИЦА.csv [ПАПКА-ДАННЫХ]"),
        QStringLiteral("Переносит вопросы игры «Викторина» в таблицу CSV (UTF-8) и обратно, чтобы править их\n"
                       "в LibreOffice Calc или другой электронной таблице.\n"
                       "  export  выводит все вопросы: уровень, номер, вопрос, четыре ответа, правильный ответ\n"
                       "  import  добавляет строки таблицы новыми файлами вопросов на свободные номера их\n"
                       "          уровней; если хоть в одной строке ошибка, не записывает ничего\n"
                       "Без папки данных работает с той, с которой играет игра: с папкой data рядом\n"
                       "с программой, а если её нет — с папкой игрока ~/.local/share/viktorina/data,\n"
                       "которую import без --dry-run сперва дополняет из установленной копии, как игра\n"
                       "при запуске.\n"
                       "Код завершения: 0 — всё сделано, 1 — найдены ошибки, 2 — программа не смогла начать работу.\n"),
        3, { QCommandLineOption(kDryRun, QStringLiteral("только проверить таблицу import, ничего не записывая")) } };
}

/// The data folder to work on, or nothing (and the reason told) when it is unusable.
std::optional<QString> usableDataFolder(const QString& folder, QTextStream& err)
{
    if (const QString problem = dataFolderProblem(folder); !problem.isEmpty()) {
        err << kProgram << QStringLiteral(": ") << problem << u'\n';
        return std::nullopt;
    }
    return QFileInfo(folder).absoluteFilePath();
}

// The signal that asked a writing import to stop, 0 while none has.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void askImportToStop(int signal)
{
    g_stopSignal = signal;
}

/// While it lives, Ctrl-C (SIGINT) and SIGTERM ask the import to stop and undo, rather
/// than end the program part way through its files.
class StopOnSignals
{
public:
    StopOnSignals()
    {
        g_stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = askImportToStop;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &m_oldInterrupt);
        ::sigaction(SIGTERM, &action, &m_oldTerminate);
    }
    ~StopOnSignals()
    {
        ::sigaction(SIGINT, &m_oldInterrupt, nullptr);
        ::sigaction(SIGTERM, &m_oldTerminate, nullptr);
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

    static int signal() { return g_stopSignal; }
    static bool asked() { return g_stopSignal != 0; }

private:
    struct sigaction m_oldInterrupt {};
    struct sigaction m_oldTerminate {};
};

/// The exit status of a run stopped by a signal, as a shell gives it.
int stoppedStatus(int signal)
{
    return 128 + signal;
}

QString signalName(int signal)
{
    return signal == SIGINT ? QStringLiteral("SIGINT") : QStringLiteral("SIGTERM");
}

/// Takes the data folder for the import with the game's own lock, so that neither the
/// game nor another import works on it meanwhile. Another import holding it is waited
/// for; a running game refuses the import. Returns false (the reason told) when the
/// import is not to go on.
bool holdDataFolder(QLockFile& lock, QTextStream& err)
{
    bool toldWaiting = false;
    QElapsedTimer unreadable;
    // As the game takes it: never stale by age, only when the program that made it is
    // gone. A folder where no lock file can be made is not held (nothing can be written
    // there either).
    lock.setStaleLockTime(0);
    while (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        // A lock file being made or removed this moment reads as nothing: look again.
        const bool known = lock.getLockInfo(&pid, &host, &program);
        // One that stays unreadable (empty after a power cut, a folder, a link to
        // nothing) names no owner to wait for: the import would wait for ever.
        if (known)
            unreadable.invalidate();
        else if (!unreadable.isValid())
            unreadable.start();
        else if (unreadable.hasExpired(2000)) {
            err << QStringLiteral("%1: файл блокировки «%2» не читается и не называет программу, которая держит папку "
                                  "данных; если игра и другой import не запущены, удалите его; ничего не записано\n")
                       .arg(kProgram, QDir::toNativeSeparators(dataFilePath(DataFileKind::Lock)));
            return false;
        }
        if (known && program != kProgram) {
            err << QStringLiteral("%1: на этой папке данных запущена игра (процесс %2, файл «%3»); закройте игру и "
                                  "повторите import; ничего не записано\n")
                       .arg(kProgram)
                       .arg(pid)
                       .arg(QDir::toNativeSeparators(dataFilePath(DataFileKind::Lock)));
            return false;
        }
        if (known && !toldWaiting) {
            err << QStringLiteral("%1: папку данных занимает другой import (процесс %2); жду, пока он закончит\n")
                       .arg(kProgram)
                       .arg(pid);
            err.flush();
            toldWaiting = true;
        }
        if (StopOnSignals::asked())
            return false;
        QThread::msleep(50);
    }
    return true;
}

void printProblems(const QList<DataProblem>& problems, QTextStream& err)
{
    for (const DataProblem& problem : problems)
        err << formatProblem(problem) << u'\n';
}

int runExport(const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    const std::optional<QString> folder = usableDataFolder(dataFolder, err);
    if (!folder)
        return kCannotRun;
    const BankExport bank = exportQuestionBank(*folder);
    out << bank.csv;
    out.flush();
    printProblems(bank.problems, err);
    err << QStringLiteral("Выгружено вопросов: %1\n").arg(bank.questionCount);
    return bank.problems.isEmpty() ? kDone : kProblems;
}

int runImport(const QString& tablePath, const QString& dataFolder, bool dryRun, QTextStream& out, QTextStream& err)
{
    const std::optional<QString> folder = usableDataFolder(dataFolder, err);
    if (!folder)
        return kCannotRun;

    // A pipe or a device is refused before it is opened or read.
    if (QFileInfo::exists(tablePath) && !isRegularFile(tablePath)) {
        err << QStringLiteral("%1: таблица «%2» — не обычный файл\n").arg(kProgram, QDir::toNativeSeparators(tablePath));
        return kCannotRun;
    }
    QFile tableFile(tablePath);
    if (!QFileInfo(tablePath).isFile() || !tableFile.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("%1: таблица «%2» не открывается\n").arg(kProgram, QDir::toNativeSeparators(tablePath));
        return kCannotRun;
    }
    const CsvTable table = readCsv(tableFile.readAll());

    // The levels a row may name are those the game asks, read as the game reads them.
    int16_t limit = 0;
    try {
        const DataFolderOverride readersLookHere(*folder);
        limit = readQuestionLimit();
    } catch (const FileError&) {
        err << QStringLiteral("%1: предел вопросов в system/mx.bt не читается; проверьте папку данных программой "
                              "viktorina-check\n")
                   .arg(kProgram);
        return kCannotRun;
    }
    if (limit < 2) {
        err << QStringLiteral("%1: предел вопросов в system/mx.bt — %2, и игра не задаёт ни одного уровня\n")
                   .arg(kProgram)
                   .arg(limit);
        return kCannotRun;
    }

    QList<DataProblem> problems;
    QList<BankRow> rows = checkBankTable(table, tablePath, limit, problems);
    const auto refused = [&] {
        printProblems(problems, err);
        err << QStringLiteral("Ничего не записано (ошибок: %1)\n").arg(problems.size());
        return kProblems;
    };
    if (!problems.isEmpty())
        return refused();
    if (dryRun) {
        if (!numberBankRows(rows, *folder, tablePath, problems))
            return refused();
        out << QStringLiteral("Ошибок нет; можно добавить вопросов: %1 (%2). Ничего не записано (--dry-run)\n")
                   .arg(rows.size())
                   .arg(bankRowsSummary(rows));
        return kDone;
    }

    // The numbers are taken and the files written while the folder is held, so two
    // imports never take the same free number.
    const StopOnSignals stopOnSignals;
    const DataFolderOverride lockLooksHere(*folder);
    QLockFile lock(dataFilePath(DataFileKind::Lock));
    const auto interrupted = [&] {
        err << QStringLiteral("%1: прервано (%2); ничего не записано\n")
                   .arg(kProgram, signalName(StopOnSignals::signal()));
        return stoppedStatus(StopOnSignals::signal());
    };
    if (!holdDataFolder(lock, err))
        return StopOnSignals::asked() ? interrupted() : kCannotRun;
    switch (finishStaleImport(*folder)) {
    case StaleImport::None:
        break;
    case StaleImport::Removed:
        err << QStringLiteral("%1: убраны файлы прерванного import из «%2»; в вопросы они не попали\n")
                   .arg(kProgram, QDir::toNativeSeparators(importStagingPath(*folder)));
        break;
    case StaleImport::Completed:
        err << QStringLiteral("%1: прерванный import дописан до конца из «%2»\n")
                   .arg(kProgram, QDir::toNativeSeparators(importStagingPath(*folder)));
        break;
    }
    if (!numberBankRows(rows, *folder, tablePath, problems))
        return refused();
    const BankWrite written = writeBankRows(rows, *folder, &StopOnSignals::asked);
    if (written.interrupted)
        return interrupted();
    if (!written.failedPath.isEmpty()) {
        err << QStringLiteral("%1: «%2» не записывается; ничего не записано\n")
                   .arg(kProgram, QDir::toNativeSeparators(written.failedPath));
        return kCannotRun;
    }
    out << QStringLiteral("Добавлено вопросов: %1 (%2)\n").arg(rows.size()).arg(bankRowsSummary(rows));
    return kDone;
}

} // namespace

int runQuestionsTool(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const ProgramUsage usage = questionsUsage();
    const CommandLine commandLine = parseCommandLine(QStringList { kProgram } + arguments, usage, out, err);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const auto wrong = [&](const QString& what) {
        err << kProgram << QStringLiteral(": ") << what << u'\n' << usageText(usage);
        return kCannotRun;
    };

    QStringList positional = commandLine.positional;
    if (positional.isEmpty())
        return wrong(QStringLiteral("не указана команда: export или import"));
    const QString command = positional.takeFirst();
    const bool dryRun = commandLine.setOptions.contains(kDryRun);
    const bool exporting = command == QLatin1String("export");
    if (!exporting && command != QLatin1String("import"))
        return wrong(QStringLiteral("неизвестная команда «%1»").arg(command));
    if (exporting && dryRun)
        return wrong(QStringLiteral("--dry-run бывает только у import"));
    if (!exporting && positional.isEmpty())
        return wrong(QStringLiteral("не указана таблица"));
    // The folder is the argument after the table of an import, the only one of an export.
    const qsizetype folderAt = exporting ? 0 : 1;
    if (positional.size() > folderAt + 1)
        return wrong(QStringLiteral("лишний аргумент «%1»").arg(positional.at(folderAt + 1)));
    if (positional.size() > folderAt && !commandLine.dataFolder.isEmpty())
        return wrong(QStringLiteral("папка данных задана дважды"));

    QString folder = positional.size() > folderAt ? positional.at(folderAt) : commandLine.dataFolder;
    if (folder.isEmpty()) {
        // The folder the game plays from. Only an import that writes fills the player's
        // folder first, as the game does at its start: its new questions then take the
        // numbers after the installed ones, where otherwise they would take the numbers of
        // installed questions not copied yet, and those would never arrive (a file the
        // player's folder has is never replaced). An export and a dry run only read.
        const bool writes = !exporting && !dryRun;
        QString fillProblem;
        folder = chooseDataFolder(
            QString(), writes ? DataFolderFill::FromInstalledCopy : DataFolderFill::No, &fillProblem);
        // A file left out would later find its number taken by a new question.
        if (!fillProblem.isEmpty()) {
            err << kProgram << QStringLiteral(": ") << fillProblem << QStringLiteral("; ничего не записано\n");
            return kCannotRun;
        }
    }
    if (exporting)
        return runExport(folder, out, err);
    return runImport(positional.first(), folder, dryRun, out, err);
}
