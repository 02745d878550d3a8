#include "AppDir.h"

#include <QCoreApplication>

namespace {
QString g_appDir;
}

QString AppDir()
{
    if (!g_appDir.isEmpty())
        return g_appDir;
    return QCoreApplication::applicationDirPath();
}

namespace seams {

void setAppDir(const QString& folder) { g_appDir = folder; }

} // namespace seams
