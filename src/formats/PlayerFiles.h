#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The files of the login window, all in data/users/ and all in the code page with CR LF:
// - config/users.bt, the player list: the number of players, then one name a line;
// - config/config.bt, the last player: the list position selected at the last
//   completed login ("-1" for none), without a line end;
// - <name>.bt, one player file per player: the name and the same position, each
//   followed by CR LF. Nothing reads it back.

/// The three built-in players, in the order they are tested in.
const QStringList& reservedPlayerNames();

/// Whether the name is one of the reserved players, compared exactly.
bool isReservedPlayer(const QString& name);

/// Whether a player file can hold the name: every character has a byte in the code page
/// and there is no line break in it.
bool isStorablePlayerName(const QString& name);

/// Whether the name can become a file name inside data/users/: not empty, and without a
/// slash, backslash or colon that could lead the path elsewhere ("." and ".." are fine:
/// the player file adds ".bt").
bool isSafePlayerFileName(const QString& name);

/// Reads the player list, handing each name to add as soon as it is read, so a list
/// with fewer names than its count keeps the names before the gap. A count of 0 or less
/// is an empty list. Throws one of the file errors.
void readPlayerList(const std::function<void(const QString& name)>& add);

/// The text of the player list file for these names.
QString playerListText(const QStringList& names);

/// Replaces the player list file, which must already exist. A name a list line cannot
/// hold, or more names than a list holds (fileLimits::kListEntries), is refused with
/// FileError before anything is written.
void writePlayerList(const QStringList& names);

/// Reads the list position stored in the last-player file. Throws one of the file errors.
int16_t readLastPlayer();

/// Replaces the last-player file, which must already exist, with the position.
void writeLastPlayer(int position);

/// The text of a player file.
QString playerFileText(const QString& name, int position);

/// Writes the player file of a name, creating it when missing. A missing file that
/// cannot be created in its folder throws FileNotFoundError; a missing folder throws
/// FolderNotFoundError. A name that is unsafe as a file name or that the file cannot
/// hold is refused with FileError (never FileNotFoundError) before any path is built
/// from it.
void writePlayerFile(const QString& name, int position);
