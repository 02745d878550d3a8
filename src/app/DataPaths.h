#pragma once

#include <QString>

// Every file of the game lies under the data folder beside the program, at a fixed
// relative path such as "system/main/textsKV.bt". Nothing about it is configurable.

/// The data folder: "data" in the application directory, unless a tool has pointed
/// the game's readers at another one (see setDataFolder).
QString dataFolder();

/// Points the game's readers at another data folder; an empty folder restores the one
/// beside the program. Returns the folder set before (empty for the one beside the
/// program). The game never calls it: only the data checker does, so that it reads the
/// folder it checks with the game's own readers.
QString setDataFolder(const QString& folder);

/// The full path of a file or folder of the data folder.
QString dataPath(const QString& relative);

/// The full path of a text table in system/main/.
QString textTablePath(const QString& fileName);

/// The full path of the music file that the music list names (a name relative to
/// system/sounds/; one written on Windows may use backslashes between folders).
QString musicFilePath(const QString& listedName);
