#include "TextTable.h"

#include "DataPaths.h"
#include "FileErrors.h"
#include "platform/Dialogs.h"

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

bool runLoadStage(const QString& missingFileMessage, const std::function<void()>& stage)
{
    try {
        stage();
        return true;
    } catch (const FileNotFoundError&) {
        MsgBox(missingFileMessage, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
    } catch (const FileError&) {
        // A short table, a bad number or a missing folder: the stage just stops here,
        // keeping what it had applied.
    }
    return false;
}
