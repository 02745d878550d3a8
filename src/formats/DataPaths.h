// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

/// Copies into `to` every file of `from` that was never offered to `to` before, creating
/// `to` and the folders of `from` when needed. A file already in `to` is never touched,
/// so what a player has played into stays, while files added to `from` later arrive; and
/// a file offered once (copied, or found there) is never copied again, so one that the
/// player deleted or moved aside stays away. The files offered are listed in `to` (see
/// offeredFilesListPath). `from` is only read. A file the game makes itself (one the
/// data-file table does not mark as bundled: a player's own file, the protocol) is not
/// copied. The copies are writable by their owner whatever the modes in `from`; a copy
/// that fails part way is removed. Returns what went wrong, as the game tells it (which
/// folder or file, and why), for the first failure: empty when everything is in place
/// (the other files are still copied).
QString fillDataFolder(const QString& from, const QString& to);

/// The list of the installed files already offered to the data folder `to`, one relative
/// path a line (UTF-8).
QString offeredFilesListPath(const QString& to);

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
/// The per-user folder is chosen even when it cannot be made or filled; what went wrong
/// with the fill is then put into fillProblem (see fillDataFolder). Returns the folder
/// chosen.
QString chooseDataFolder(const QString& option, DataFolderFill fill, QString* fillProblem = nullptr);
