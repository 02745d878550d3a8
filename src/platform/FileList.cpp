#include "FileList.h"

#include "FileErrors.h"

#include <QDir>

void FileList::setPath(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        throw FolderNotFoundError(QStringLiteral("Folder not found: %1").arg(QDir::toNativeSeparators(folder)));
    m_count = static_cast<int>(dir.entryList({m_pattern}, QDir::Files | QDir::NoDotAndDotDot).size());
}
