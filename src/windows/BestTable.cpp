#include "BestTable.h"

#include "app/DataPaths.h"
#include "platform/FileErrors.h"
#include "platform/TextFile.h"

namespace {

QString bestPath()
{
    return dataPath(QStringLiteral("top/best.bt"));
}

} // namespace

void readBestTable(const std::function<void(const QString&)>& add)
{
    TextFileReader reader(bestPath(), fileLimits::kBestTable);
    const int16_t count = reader.readInt16();
    // A 16-bit counter would wrap after 32767 entries and read on to the end of the file.
    for (int k = 1; k <= count; ++k)
        add(reader.readLine());
}

QString bestTableText(const QStringList& entries)
{
    QString text = QString::number(entries.size());
    for (const QString& entry : entries)
        text += QStringLiteral("\r\n") + entry;
    return text + QStringLiteral("\r\n");
}

void writeBestTable(const QStringList& entries)
{
    // A longer table would be written with a count the next reading refuses, and every
    // result would be gone.
    if (entries.size() > fileLimits::kListEntries)
        throw FileError(QStringLiteral("More results than the table holds"));
    writeTextFile(bestPath(), bestTableText(entries), WriteMode::ReplaceExisting);
}
