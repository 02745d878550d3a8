#include "DataPaths.h"

#include "platform/AppDir.h"

#include <utility>

namespace {
QString g_dataFolder;
}

QString dataFolder()
{
    if (!g_dataFolder.isEmpty())
        return g_dataFolder;
    return AppDir() + QStringLiteral("/data");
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
