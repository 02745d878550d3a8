#include "DataPaths.h"

#include "platform/AppDir.h"

QString dataPath(const QString& relative)
{
    return AppDir() + QStringLiteral("/data/") + relative;
}

QString textTablePath(const QString& fileName)
{
    return dataPath(QStringLiteral("system/main/") + fileName);
}
