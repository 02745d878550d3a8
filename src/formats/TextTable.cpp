#include "TextTable.h"

#include "DataPaths.h"
#include "FileErrors.h"

TextTable::TextTable(const QString& fileName) : m_reader(textTablePath(fileName), fileLimits::kTextTable)
{
    m_reader.skipLine();
    m_reader.skipLine();
}

QString fileNotFoundText(const QString& fileName)
{
    return QStringLiteral("Файл ") + fileName + QStringLiteral(" не найден!");
}

QString notFoundFileText(const QString& fileName)
{
    return QStringLiteral("Не найден файл ") + fileName + QStringLiteral(" !");
}
