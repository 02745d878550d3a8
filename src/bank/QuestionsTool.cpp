#include "QuestionsTool.h"

#include "BankExport.h"
#include "BankImport.h"
#include "CsvReader.h"
#include "app/DataFolderOverride.h"
#include "app/DataPaths.h"
#include "platform/FileErrors.h"
#include "quiz/QuestionBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

constexpr int kDone = 0;
constexpr int kProblems = 1;
constexpr int kCannotRun = 2;

const QString kProgram = QStringLiteral("viktorina-questions");

QString usage()
{
    return QStringLiteral(
        "Использование: viktorina-questions export [ПАПКА-ДАННЫХ] > вопросы.csv\n"
        "               viktorina-questions import [--dry-run] ТАБЛИЦА.csv [ПАПКА-ДАННЫХ]\n"
        "Переносит вопросы игры «Викторина» в таблицу CSV (UTF-8) и обратно, чтобы править их\n"
        "в LibreOffice Calc или другой электронной таблице. Без папки данных — папка data рядом\n"
        "с программой.\n"
        "  export     выводит все вопросы: уровень, номер, вопрос, четыре ответа, правильный ответ\n"
        "  import     добавляет строки таблицы новыми файлами вопросов на свободные номера их\n"
        "             уровней; если хоть в одной строке ошибка, не записывает ничего\n"
        "  --dry-run  только проверяет таблицу, ничего не записывая\n"
        "Код завершения: 0 — всё сделано, 1 — найдены ошибки, 2 — программа не смогла начать работу.\n");
}

int wrongUsage(QTextStream& err)
{
    err << usage();
    return kCannotRun;
}

/// The data folder to work on, or nothing (and the reason told) when it is unusable.
std::optional<QString> usableDataFolder(const QStringList& positional, qsizetype index, QTextStream& err)
{
    const QString folder = positional.size() > index ? positional[index] : dataFolder();
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!info.exists())
        err << QStringLiteral("%1: папка данных «%2» не найдена\n").arg(kProgram, shown);
    else if (!info.isDir())
        err << QStringLiteral("%1: «%2» — не папка\n").arg(kProgram, shown);
    else if (!info.isReadable() || !info.isExecutable())
        err << QStringLiteral("%1: папка данных «%2» не читается\n").arg(kProgram, shown);
    else
        return info.absoluteFilePath();
    return std::nullopt;
}

void printProblems(const QList<DataProblem>& problems, QTextStream& err)
{
    for (const DataProblem& problem : problems)
        err << formatProblem(problem) << u'\n';
}

int runExport(const QStringList& positional, QTextStream& out, QTextStream& err)
{
    if (positional.size() > 1)
        return wrongUsage(err);
    const std::optional<QString> folder = usableDataFolder(positional, 0, err);
    if (!folder)
        return kCannotRun;
    const BankExport bank = exportQuestionBank(*folder);
    out << bank.csv;
    out.flush();
    printProblems(bank.problems, err);
    err << QStringLiteral("Выгружено вопросов: %1\n").arg(bank.questionCount);
    return bank.problems.isEmpty() ? kDone : kProblems;
}

int runImport(const QStringList& positional, bool dryRun, QTextStream& out, QTextStream& err)
{
    if (positional.isEmpty() || positional.size() > 2)
        return wrongUsage(err);
    const QString tablePath = positional[0];
    const std::optional<QString> folder = usableDataFolder(positional, 1, err);
    if (!folder)
        return kCannotRun;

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
    if (!problems.isEmpty()) {
        printProblems(problems, err);
        err << QStringLiteral("Ничего не записано (ошибок: %1)\n").arg(problems.size());
        return kProblems;
    }
    numberBankRows(rows, *folder);
    if (dryRun) {
        out << QStringLiteral("Ошибок нет; можно добавить вопросов: %1 (%2). Ничего не записано (--dry-run)\n")
                   .arg(rows.size())
                   .arg(bankRowsSummary(rows));
        return kDone;
    }
    if (const QString failed = writeBankRows(rows, *folder); !failed.isEmpty()) {
        err << QStringLiteral("%1: «%2» не записывается; ничего не записано\n")
                   .arg(kProgram, QDir::toNativeSeparators(failed));
        return kCannotRun;
    }
    out << QStringLiteral("Добавлено вопросов: %1 (%2)\n").arg(rows.size()).arg(bankRowsSummary(rows));
    return kDone;
}

} // namespace

int runQuestionsTool(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() == 1 && (arguments[0] == QLatin1String("-h") || arguments[0] == QLatin1String("--help"))) {
        out << usage();
        return kDone;
    }
    if (arguments.isEmpty())
        return wrongUsage(err);

    const QString command = arguments[0];
    bool dryRun = false;
    QStringList positional;
    for (const QString& argument : arguments.mid(1)) {
        if (command == QLatin1String("import") && argument == QLatin1String("--dry-run"))
            dryRun = true;
        else if (argument.startsWith(u'-'))
            return wrongUsage(err);
        else
            positional << argument;
    }
    if (command == QLatin1String("export"))
        return runExport(positional, out, err);
    if (command == QLatin1String("import"))
        return runImport(positional, dryRun, out, err);
    return wrongUsage(err);
}
