// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BestTable.h"

#include "CountedList.h"
#include "DataFiles.h"
#include "FileErrors.h"
#include "TextFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString bestPath()
{
    return dataFilePath(DataFileKind::BestTable);
}

/// Keeps the bytes of a table whose entries cannot be counted in best.bt.bak, so that
/// replacing it loses nothing a player could still recover by hand.
void backUpBestTable()
{
    const QString path = bestPath();
    requireRegularFile(path);
    QFile stored(path);
    if (!stored.open(QIODevice::ReadOnly))
        throwOpenError(path);
    requireOpenedRegular(stored);
    const QByteArray bytes = stored.readAll();
    if (stored.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read: %1").arg(path));
    stored.close();

    const QString backup = path + QStringLiteral(".bak");
    QSaveFile file(backup);
    if (!file.open(QIODevice::WriteOnly))
        throwOpenError(backup);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(QStringLiteral("Cannot write: %1").arg(backup));
}

} // namespace

void readBestTable(const std::function<void(const QString&)>& add, bool* countRead)
{
    if (countRead)
        *countRead = false;
    TextFileReader reader(bestPath(), dataFileBound(DataFileKind::BestTable));
    readCountedList(reader, add, countRead);
}

QString bestTableText(const QStringList& entries)
{
    return countedListText(entries);
}

void writeBestTable(const QStringList& entries)
{
    // A longer table would be written with a count the next reading refuses, and every
    // result would be gone.
    if (entries.size() > fileLimits::kListEntries)
        throw FileError(QStringLiteral("More results than the table holds"));
    writeTextFile(bestPath(), bestTableText(entries), WriteMode::ReplaceExisting);
}

void saveBestTable(const QStringList& entries, bool storedShown)
{
    if (storedShown) {
        writeBestTable(entries);
        return;
    }
    // The window never read the table (its captions failed first, or the count did not
    // read), so the list holds only what was added since: the stored entries go first.
    QStringList stored;
    bool countRead = false;
    try {
        readBestTable([&stored](const QString& entry) { stored << entry; }, &countRead);
    } catch (const FileNotFoundError&) {
        throw;
    } catch (const FolderNotFoundError&) {
        throw;
    } catch (const FileError&) {
        // A table shorter than its count keeps the entries before the gap; one whose
        // count cannot be read is kept whole beside the new one.
        if (!countRead)
            backUpBestTable();
    }
    writeBestTable(stored + entries);
}
