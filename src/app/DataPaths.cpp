#include "DataPaths.h"

#include "platform/AppDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

bool fillDataFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    bool complete = true;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + u'/' + source.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            complete = QDir().mkpath(target) && complete;
            continue;
        }
        // A file that is there in any form (even a dangling link) is the player's.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(entry.filePath(), target)) {
            complete = false;
            continue;
        }
        // The installed copy is read-only; the game appends to and replaces its copies.
        QFile::setPermissions(
            target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return complete;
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

QString chooseDataFolder(const QString& option, DataFolderFill fill)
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
    if (fill == DataFolderFill::FromInstalledCopy && QFileInfo(installed).isDir())
        fillDataFolder(installed, user);
    setDataFolder(user);
    return user;
}
