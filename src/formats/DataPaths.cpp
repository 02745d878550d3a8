// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataPaths.h"

#include "AppDir.h"
#include "DataFiles.h"
#include "TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#ifndef VIKTORINA_INSTALLED_DATA
#define VIKTORINA_INSTALLED_DATA "../share/viktorina/data"
#endif

namespace {
QString g_dataFolder;

QString besideProgram()
{
    return AppDir() + QStringLiteral("/data");
}
} // namespace

QString dataFolder()
{
    if (!g_dataFolder.isEmpty())
        return g_dataFolder;
    return besideProgram();
}

QString setDataFolder(const QString& folder)
{
    return std::exchange(g_dataFolder, folder);
}

QString dataPath(const QString& relative)
{
    return dataFolder() + u'/' + relative;
}

QString textTablePath(const QString& fileName)
{
    return dataPath(QStringLiteral("system/main/") + fileName);
}

QString musicFilePath(const QString& listedName)
{
    return dataPath(QStringLiteral("system/sounds/") + QString(listedName).replace(u'\\', u'/'));
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/viktorina/data");
}

QString installedDataFolder()
{
    return QDir::cleanPath(AppDir() + u'/' + QStringLiteral(VIKTORINA_INSTALLED_DATA));
}

namespace {

/// Why a file or folder could not be made, in the player's words.
QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск только для чтения");
    case ENOTDIR:
        return QStringLiteral("на пути к ней файл, а не папка");
    case EFBIG:
        return QStringLiteral("файл больше, чем система позволяет записать");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

/// Makes a folder and the folders on the way to it; the reason when one cannot be made.
QString makeFolders(const QString& folder)
{
    QStringList missing;
    for (QString on = QDir::cleanPath(folder); !QFileInfo(on).isDir(); on = QFileInfo(on).path()) {
        // A file, or a link to nothing, where a folder must go.
        if (QFileInfo(on).exists() || QFileInfo(on).isSymLink())
            return reasonOf(ENOTDIR);
        missing.prepend(on);
    }
    for (const QString& on : missing) {
        if (::mkdir(QFile::encodeName(on).constData(), 0755) != 0 && errno != EEXIST)
            return reasonOf(errno);
    }
    return {};
}

/// Copies a file to a name that must be free, writable by its owner whatever the mode
/// of the original. A copy that fails part way is removed, so that no cut file is taken
/// for the player's own. The reason when it fails.
QString copyNewFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("установленный файл не читается");
    const QByteArray target = QFile::encodeName(to);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0)
        return reasonOf(errno);
    const auto failed = [&](int error) {
        ::close(out);
        ::unlink(target.constData());
        return reasonOf(error);
    };
    // The installed copy is read-only; the game appends to and replaces its copies.
    if (::fchmod(out, 0644) != 0)
        return failed(errno);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = source.read(buffer, sizeof buffer);
        if (got < 0)
            return failed(EIO);
        if (got == 0)
            break;
        for (qint64 done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return failed(errno);
            }
            done += put;
        }
    }
    if (::close(out) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        return reasonOf(error);
    }
    return {};
}

const QString kOfferedList = QStringLiteral(".installed-files");

/// The installed files already offered to a data folder, by relative path.
QSet<QString> offeredFiles(const QString& to)
{
    QSet<QString> offered;
    QFile list(to + u'/' + kOfferedList);
    // Only a regular file is read: a pipe would keep the start waiting.
    if (!isRegularFile(list.fileName()) || !list.open(QIODevice::ReadOnly))
        return offered;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (!line.isEmpty())
            offered.insert(QString::fromUtf8(line));
    }
    return offered;
}

} // namespace

QString offeredFilesListPath(const QString& to)
{
    return to + u'/' + kOfferedList;
}

QString fillDataFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    if (const QString reason = makeFolders(to); !reason.isEmpty())
        return QStringLiteral("папку данных «%1» не удалось создать: %2").arg(QDir::toNativeSeparators(to), reason);
    const QSet<QString> offeredBefore = offeredFiles(to);
    QSet<QString> offered = offeredBefore;
    QString problem;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString relative = source.relativeFilePath(entry.filePath());
        const QString target = to + u'/' + relative;
        if (entry.isDir()) {
            // The folders of the installed copy are made even when empty.
            if (const QString reason = makeFolders(target); !reason.isEmpty() && problem.isEmpty())
                problem = QStringLiteral("папку «%1» не удалось создать: %2").arg(QDir::toNativeSeparators(target), reason);
            continue;
        }
        // A file the game makes as it is played (a player's own file, the protocol) is
        // the record of whoever played it: no other user's folder is filled with it.
        if (const DataFile* file = dataFileAt(relative); file && !file->bundled)
            continue;
        // A file offered once is the player's from then on: one that was deleted or moved
        // aside stays away, so a bank that an author rewrote is not filled up again.
        if (offered.contains(relative))
            continue;
        // A file that is there in any form (even a dangling link) is the player's.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
            offered.insert(relative);
            continue;
        }
        QString reason = makeFolders(QFileInfo(target).path());
        if (reason.isEmpty())
            reason = copyNewFile(entry.filePath(), target);
        if (!reason.isEmpty()) {
            // The first failure is told; the other files are still copied, and one not
            // copied is offered again at the next start.
            if (problem.isEmpty())
                problem = QStringLiteral("данные игры не скопированы в папку «%1»: файл %2 не записан — %3")
                              .arg(QDir::toNativeSeparators(to), QDir::toNativeSeparators(relative), reason);
            continue;
        }
        offered.insert(relative);
    }
    if (offered != offeredBefore) {
        QStringList lines(offered.begin(), offered.end());
        lines.sort();
        QSaveFile list(offeredFilesListPath(to));
        const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';
        if (!list.open(QIODevice::WriteOnly) || list.write(bytes) != bytes.size() || !list.flush() || !list.commit()) {
            if (problem.isEmpty())
                problem = QStringLiteral("данные игры не скопированы в папку «%1»: файл %2 не записан — %3")
                              .arg(QDir::toNativeSeparators(to), kOfferedList, list.errorString());
        }
    }
    return problem;
}

QString dataFolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!info.exists())
        return QStringLiteral("папка данных «%1» не найдена").arg(shown);
    if (!info.isDir())
        return QStringLiteral("«%1» — не папка").arg(shown);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("папка данных «%1» не читается").arg(shown);
    return {};
}

QString chooseDataFolder(const QString& option, DataFolderFill fill, QString* fillProblem)
{
    if (!option.isEmpty()) {
        setDataFolder(QDir(option).absolutePath());
        return dataFolder();
    }
    setDataFolder(QString());
    if (QFileInfo(besideProgram()).isDir())
        return dataFolder();

    const QString user = userDataFolder();
    const QString installed = installedDataFolder();
    if (fill == DataFolderFill::FromInstalledCopy && QFileInfo(installed).isDir()) {
        const QString problem = fillDataFolder(installed, user);
        if (fillProblem)
            *fillProblem = problem;
    }
    setDataFolder(user);
    return user;
}
