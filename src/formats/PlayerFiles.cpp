#include "PlayerFiles.h"

#include "CountedList.h"
#include "DataFiles.h"
#include "DataPaths.h"
#include "FileErrors.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString playerListPath()
{
    return dataFilePath(DataFileKind::PlayerList);
}

QString lastPlayerPath()
{
    return dataFilePath(DataFileKind::LastPlayer);
}

bool hasLineBreak(const QString& name)
{
    return name.contains(u'\r') || name.contains(u'\n');
}

} // namespace

const QStringList& reservedPlayerNames()
{
    static const QStringList names { QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Зорва") };
    return names;
}

bool isReservedPlayer(const QString& name)
{
    return reservedPlayerNames().contains(name, Qt::CaseSensitive);
}

bool isStorablePlayerName(const QString& name)
{
    return !hasLineBreak(name) && isCp1251Encodable(name);
}

bool isSafePlayerFileName(const QString& name)
{
    // "." and ".." make the ordinary files "..bt" and "...bt" beside the others; only a
    // separator could lead the path out of the folder.
    if (name.isEmpty())
        return false;
    // A colon also stands for a drive ("C:") or a stream ("name:stream") on Windows.
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':');
}

void readPlayerList(const std::function<void(const QString&)>& add)
{
    TextFileReader reader(playerListPath(), dataFileBound(DataFileKind::PlayerList));
    readCountedList(reader, add);
}

QString playerListText(const QStringList& names)
{
    return countedListText(names);
}

void writePlayerList(const QStringList& names)
{
    // A longer list would be written with a count the next start cannot read, and every
    // player would be gone.
    if (names.size() > fileLimits::kListEntries)
        throw FileError(QStringLiteral("More players than a list holds"));
    // A name with a line break would split into two list lines and shift every name
    // after it; the list is left as it is instead.
    for (const QString& name : names) {
        if (hasLineBreak(name))
            throw FileError(QStringLiteral("A player name holds a line break"));
    }
    writeTextFile(playerListPath(), playerListText(names), WriteMode::ReplaceExisting);
}

int16_t readLastPlayer()
{
    TextFileReader reader(lastPlayerPath(), dataFileBound(DataFileKind::LastPlayer));
    return reader.readInt16();
}

void writeLastPlayer(int position)
{
    writeTextFile(lastPlayerPath(), QString::number(position), WriteMode::ReplaceExisting);
}

QString playerFileText(const QString& name, int position)
{
    return name + QStringLiteral("\r\n") + QString::number(position) + QStringLiteral("\r\n");
}

void writePlayerFile(const QString& name, int position)
{
    // The name is the player's own text: it must not climb out of data/users/ or name
    // a drive, and it must fit the file it is written into.
    if (!isSafePlayerFileName(name) || !isStorablePlayerName(name))
        throw FileError(QStringLiteral("A player name that cannot be a file name"));
    const QString path = dataPath(QStringLiteral("users/") + name + QStringLiteral(".bt"));
    const bool existed = QFileInfo::exists(path);
    try {
        writeTextFile(path, playerFileText(name, position), WriteMode::CreateOrReplace);
    } catch (const FolderNotFoundError&) {
        throw;
    } catch (const FileNotFoundError&) {
        throw;
    } catch (const FileError&) {
        // A new file that cannot be made in its folder (a name too long for the file
        // system, a full disk, no right to write there) is the file the login reports
        // as one that cannot be created.
        if (!existed)
            throw FileNotFoundError(QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(path)));
        throw;
    }
}
