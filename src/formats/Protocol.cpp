#include "Protocol.h"

#include "DataFiles.h"
#include "TextFile.h"

void appendProtocolRecord(const QString& answer, const QString& correctAnswer)
{
    writeTextFile(dataFilePath(DataFileKind::Protocol),
                  QStringLiteral("\r\n") + answer + QStringLiteral("\r\n") + correctAnswer, WriteMode::Append);
}
