#pragma once

#include <QString>

// Every file of the game lies under its data folder at a fixed relative path such as
// "system/main/textsKV.bt". Which data folder that is gets decided once at start
// (chooseDataFolder); every reader, writer and tool then asks dataFolder().

/// The data folder: "data" in the application directory, unless the start of a program
/// or a tool has pointed the game's readers at another one (see setDataFolder).
QString dataFolder();

/// Points the game's readers at another data folder; an empty folder restores the one
/// beside the program. Returns the folder set before (empty for the one beside the
/// program). chooseDataFolder calls it at start; the data checker calls it so that it
/// reads the folder it checks with the game's own readers.
QString setDataFolder(const QString& folder);

/// The full path of a file or folder of the data folder.
QString dataPath(const QString& relative);

/// The full path of a text table in system/main/.
QString textTablePath(const QString& fileName);

/// The full path of the music file that the music list names (a name relative to
/// system/sounds/; one written on Windows may use backslashes between folders).
QString musicFilePath(const QString& listedName);

/// Each user's own data folder: "viktorina/data" under the user's data location
/// ($XDG_DATA_HOME, by default ~/.local/share).
QString userDataFolder();

/// The read-only data folder that an installed game brings along, found from the
/// program's folder (share/viktorina/data beside bin/), so that a relocated or staged
/// install finds its own copy.
QString installedDataFolder();

/// Copies into `to` every file and folder of `from` that `to` does not have yet, creating
/// `to` when needed. A file already in `to` is never touched, so what a player has played
/// into stays, while files added to `from` later arrive. `from` is only read. The copies
/// are writable by their owner whatever the modes in `from`. Returns false when `to`
/// cannot be made or a file cannot be copied (the others are still copied).
bool fillDataFolder(const QString& from, const QString& to);

/// What keeps a program from working on a data folder, as the game and every tool say
/// it: "папка данных «…» не найдена", "«…» — не папка", "папка данных «…» не читается";
/// empty when the folder can be used.
QString dataFolderProblem(const QString& folder);

/// Whether chooseDataFolder fills the per-user folder from the installed copy.
enum class DataFolderFill { FromInstalledCopy, No };

/// Decides the data folder at the start of a program and points the readers at it:
///   1. `option` (the folder given on the command line), when not empty;
///   2. otherwise the "data" folder beside the program (the build tree, a portable copy);
///   3. otherwise the per-user folder, first filled from the installed copy when asked.
/// The per-user folder is chosen even when it cannot be made or filled, so the game then
/// reports its missing files as usual. Returns the folder chosen.
QString chooseDataFolder(const QString& option, DataFolderFill fill);
