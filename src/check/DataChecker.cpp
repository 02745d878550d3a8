// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataChecker.h"

#include "DataCheckReport.h"
#include "formats/CommandLine.h"
#include "formats/DataFiles.h"
#include "formats/DataFolderOverride.h"
#include "formats/DataPaths.h"
#include "formats/FileErrors.h"
#include "formats/FileLimits.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Windows-1251 has no character at this byte; Qt's decoder lets it through as a control
// character, so the checker looks for it itself.
constexpr char kByteOutsideCodePage = '\x98';

/// The line (1 for the first) that holds a byte, with line ends as the game's reader sees
/// them: CR LF, a lone LF or a lone CR.
int lineOfByte(const QByteArray& bytes, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

bool looksLikeUtf8(const QByteArray& bytes)
{
    const bool hasNonAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (!hasNonAscii)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);
    // Russian text in the code page is almost never valid UTF-8: a letter there is one
    // byte of 0xC0..0xFF, which in UTF-8 would have to be followed by 0x80..0xBF.
    return !decoder.hasError();
}

QString counted(qsizetype count, const char* one, const char* many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}

} // namespace

void DataCheckReport::error(const QString& path, int line, const QString& text)
{
    m_problems.append({DataProblem::Severity::Error, path, line, text});
}

void DataCheckReport::warning(const QString& path, int line, const QString& text)
{
    m_problems.append({DataProblem::Severity::Warning, path, line, text});
}

QList<DataProblem> DataCheckReport::problems() const
{
    // The checks of a file may find its faults out of line order (the bytes first, then
    // what the reader meets), so each file's problems are put together and in order.
    QHash<QString, qsizetype> firstSeen;
    for (const DataProblem& problem : m_problems)
        if (!firstSeen.contains(problem.path))
            firstSeen.insert(problem.path, firstSeen.size());
    QList<DataProblem> sorted = m_problems;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const DataProblem& a, const DataProblem& b) {
        const qsizetype fileA = firstSeen.value(a.path);
        const qsizetype fileB = firstSeen.value(b.path);
        return fileA != fileB ? fileA < fileB : a.line < b.line;
    });
    return sorted;
}

QString DataCheckReport::relativePath(const QString& full) const
{
    return QDir(m_folder).relativeFilePath(full);
}

bool DataCheckReport::requireFile(const QString& path)
{
    const QFileInfo info(fullPath(path));
    if (info.isFile())
        return true;
    if (info.isDir()) {
        error(path, 0, QStringLiteral("это папка, а на её месте должен быть файл"));
        return false;
    }
    if (notRegular(path))
        return false;
    // A file in a folder that may not be looked into is not missing: the game meets it
    // as a failure of its own, without the "не найден" box.
    struct stat status {};
    if (::stat(QFile::encodeName(fullPath(path)).constData(), &status) != 0 && errno != ENOENT && errno != ENOTDIR)
        error(path, 0, QStringLiteral("файл не читается: нет доступа к его папке"));
    else
        error(path, 0, QStringLiteral("файл не найден"));
    return false;
}

qint64 DataCheckReport::sizeLimitOf(const QString& path)
{
    // A file of the folder the table does not name is read as the game reads its small files.
    const DataFile* file = dataFileAt(path);
    return file && file->sizeBound > 0 ? file->sizeBound : fileLimits::kSmallFile;
}

QString relativePathOf(DataFileKind kind)
{
    return QLatin1String(dataFileOf(kind).path);
}

bool DataCheckReport::checkFileSize(const QString& path)
{
    const qint64 limit = sizeLimitOf(path);
    if (QFileInfo(fullPath(path)).size() <= limit)
        return true;
    error(path, 0,
          QStringLiteral("файл больше %1 КБ: игра не читает такой файл и считает его испорченным").arg(limit / 1024));
    return false;
}

bool DataCheckReport::notRegular(const QString& path)
{
    // Looked at through any link: a link to /dev/zero would be read until memory ran
    // out, a named pipe would wait for a writer for ever.
    struct stat status {};
    if (::stat(QFile::encodeName(fullPath(path)).constData(), &status) != 0 || S_ISREG(status.st_mode)
        || S_ISDIR(status.st_mode))
        return false;
    const QString kind = S_ISFIFO(status.st_mode) ? QStringLiteral("именованный канал (FIFO)")
        : S_ISSOCK(status.st_mode)                ? QStringLiteral("сокет")
                                                  : QStringLiteral("устройство");
    error(path, 0, QStringLiteral("не обычный файл, а %1: игра его не читает").arg(kind));
    return true;
}

bool DataCheckReport::checkTextBytes(const QString& path, QByteArray* readBytes)
{
    if (notRegular(path))
        return false;
    // A file past its bound is not read at all, here as in the game.
    if (!checkFileSize(path))
        return false;
    QFile file(fullPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error(path, 0, QStringLiteral("файл не читается: ") + file.errorString());
        return false;
    }
    struct stat opened {};
    if (::fstat(file.handle(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        error(path, 0, QStringLiteral("не обычный файл: игра его не читает"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A file that fails part way (a disk fault) is told unreadable, as one that does not
    // open is: its bytes so far say nothing about its text.
    if (file.error() != QFileDevice::NoError) {
        error(path, 0, QStringLiteral("файл не читается: ") + file.errorString());
        return false;
    }
    if (readBytes)
        *readBytes = bytes;

    // Every other character of UTF-16 text is a zero byte, which no text of the game
    // holds; the game would read such a file as a jumble of broken lines.
    if (bytes.contains('\0')) {
        error(path, 0,
              QStringLiteral("в файле есть нулевые байты: похоже, он сохранён в UTF-16 («Юникод»), и игра его не "
                             "прочтёт; сохраните файл в кодировке windows-1251"));
        return false;
    }
    if (looksLikeUtf8(bytes)) {
        const qsizetype first = std::find_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; })
            - bytes.begin();
        warning(path, lineOfByte(bytes, first),
                QStringLiteral("файл похож на UTF-8: игра читает его в кодировке windows-1251, и русские буквы в игре "
                               "будут испорчены; сохраните файл в windows-1251"));
    } else if (const qsizetype bad = bytes.indexOf(kByteOutsideCodePage); bad >= 0) {
        error(path, lineOfByte(bytes, bad),
              QStringLiteral("байт 0x98 не является символом кодовой страницы windows-1251"));
    }

    int line = 1;
    int firstOddLine = 0;
    int oddLines = 0;
    QLatin1String firstOddEnd;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        } else if (bytes[i] == '\n' || bytes[i] == '\r') {
            if (oddLines++ == 0) {
                firstOddLine = line;
                firstOddEnd = bytes[i] == '\n' ? QLatin1String("LF") : QLatin1String("CR");
            }
        } else {
            continue;
        }
        ++line;
    }
    if (oddLines > 0)
        warning(path, firstOddLine,
                QStringLiteral("строка кончается одиночным %1, а не CR LF (таких строк в файле: %2): игра прочтёт "
                               "файл, но его, видимо, правил другой редактор; сохраните файл с концами строк CR LF")
                    .arg(firstOddEnd)
                    .arg(oddLines));
    return true;
}

int DataCheckReport::lineCount(const QString& path) const
{
    try {
        TextFileReader reader(fullPath(path), sizeLimitOf(path));
        while (!reader.atEnd())
            reader.skipLine();
        return reader.lineNumber();
    } catch (const FileError&) {
        return 0;
    }
}

QString DataCheckReport::lineText(const QString& path, int line) const
{
    try {
        TextFileReader reader(fullPath(path), sizeLimitOf(path));
        QString text;
        while (reader.lineNumber() < line && !reader.atEnd())
            text = reader.readLine();
        return reader.lineNumber() == line ? text : QString();
    } catch (const FileError&) {
        return {};
    }
}

bool DataCheckReport::isMissingLine(const QString& path, const FileError& failure) const
{
    return failure.line() > lineCount(path);
}

void DataCheckReport::warnAboutUnreadText(const QString& path, int lastRead, const QString& what)
{
    try {
        TextFileReader reader(fullPath(path), sizeLimitOf(path));
        warnAboutUnreadText(reader, path, lastRead, what);
    } catch (const FileError&) {
        // A file that cannot be read has had its error reported already.
    }
}

void DataCheckReport::warnAboutUnreadText(TextFileReader& reader, const QString& path, int lastRead,
                                          const QString& what)
{
    while (!reader.atEnd()) {
        const QString text = reader.readLine();
        if (reader.lineNumber() > lastRead && !text.trimmed().isEmpty()) {
            warning(path, reader.lineNumber(),
                    QStringLiteral("игра не читает строки после строки %1 (%2), а здесь есть текст")
                        .arg(lastRead)
                        .arg(what));
            return;
        }
    }
}

QString quotedLine(const QString& line)
{
    // A line can be megabytes long; the report shows enough of it to find it.
    constexpr qsizetype kQuotedLength = 60;
    if (line.size() <= kQuotedLength)
        return line;
    return line.left(kQuotedLength) + QChar(0x2026);
}

QString formatProblem(const DataProblem& problem)
{
    const QString kind = problem.severity == DataProblem::Severity::Error ? QStringLiteral("error")
                                                                           : QStringLiteral("warning");
    const QString place = problem.line > 0 ? problem.path + u':' + QString::number(problem.line) : problem.path;
    return place + QStringLiteral(": ") + kind + QStringLiteral(": ") + problem.text;
}

QString problemSummary(const QList<DataProblem>& problems)
{
    const auto errors = std::count_if(problems.begin(), problems.end(), [](const DataProblem& problem) {
        return problem.severity == DataProblem::Severity::Error;
    });
    const auto warnings = problems.size() - errors;
    return counted(errors, "error", "errors") + QStringLiteral(", ") + counted(warnings, "warning", "warnings");
}

QList<DataProblem> checkDataFolder(const QString& folder)
{
    const DataFolderOverride readersLookHere(folder);
    DataCheckReport report(folder);
    checkTextTables(report);
    checkQuestionBank(report);
    checkMainWindowFiles(report);
    checkPlayerFiles(report);
    checkResultFiles(report);
    return report.problems();
}

namespace {

ProgramUsage dataCheckerUsage()
{
    return {QStringLiteral("viktorina-check"), QStringLiteral("[ПАПКА-ДАННЫХ]"),
        QStringLiteral("Проверяет папку данных игры «Викторина» и выводит по строке на каждую ошибку (error)\n"
                       "и предупреждение (warning). Без папки проверяет ту, с которой играет игра: папку data\n"
                       "рядом с программой, а если её нет — папку игрока ~/.local/share/viktorina/data.\n"),
        1, {}};
}

} // namespace

int runDataChecker(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("viktorina-check")} + arguments,
        dataCheckerUsage(), out, err);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    if (!commandLine.dataFolder.isEmpty() && !commandLine.positional.isEmpty()) {
        err << QStringLiteral("viktorina-check: папка данных задана дважды\n") << usageText(dataCheckerUsage());
        return 2;
    }

    // Without a folder the checker looks at the folder the game would play from; it only
    // reads, so it never fills the player's folder.
    const QString given = commandLine.positional.isEmpty() ? commandLine.dataFolder : commandLine.positional[0];
    const QString folder = given.isEmpty() ? chooseDataFolder(QString(), DataFolderFill::No) : given;
    if (const QString problem = dataFolderProblem(folder); !problem.isEmpty()) {
        err << QStringLiteral("viktorina-check: ") << problem << u'\n';
        return 2;
    }
    const QFileInfo info(folder);

    const QList<DataProblem> problems = checkDataFolder(info.absoluteFilePath());
    for (const DataProblem& problem : problems)
        out << formatProblem(problem) << u'\n';
    out << problemSummary(problems) << u'\n';
    const bool anyError = std::any_of(problems.begin(), problems.end(), [](const DataProblem& problem) {
        return problem.severity == DataProblem::Severity::Error;
    });
    return anyError ? 1 : 0;
}
