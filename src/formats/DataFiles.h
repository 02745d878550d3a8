#pragma once

#include "FileLimits.h"

#include <QString>
#include <span>

// The table of the data folder's files: for each file (or family of files, such as the
// text tables or the questions) where it lies, what it holds, the largest one the game
// reads, who writes it back and whether the game brings it. The readers, the checker,
// the fill of a user's folder and the fuzz targets take these facts from here;
// cmake/PlayedFiles.cmake repeats the files written back for the build's copy and the
// install, and a test holds the two lists together.

/// What a data file holds, and so which reader reads it.
enum class DataFileKind {
    TextTable,
    QuestionLimit,
    Question,
    Palette,
    MusicList,
    Music,
    Video,
    Position,
    PlayerList,
    LastPlayer,
    PlayerFile,
    PasswordSettings,
    BestTable,
    SavedGame,
    Protocol,
    History,
    Lock,
};

/// Who writes a data file back.
enum class DataFileWriter {
    None, ///< nothing: the game only reads it
    Game, ///< the game, as it is played
    PasswordTool, ///< viktorina-passwd
};

struct DataFile
{
    /// The path under the data folder; in a family's row a '*' stands for any run of
    /// characters ("questions/L*/*.qs").
    const char* path;
    DataFileKind kind;
    /// The largest file the game reads (a larger one is read as a damaged one); 0 for a
    /// file the game does not read as text.
    qint64 sizeBound;
    DataFileWriter writer;
    /// Whether the game's data folder brings it: the install copies it, and each user's
    /// folder is filled with it. A file the game makes itself is not brought.
    bool bundled;

    /// Whether a copy of the data folder keeps the file where it has one already: a
    /// file written back holds a player's play (or the passwords), which a bundled copy
    /// must never replace.
    constexpr bool kept() const { return writer != DataFileWriter::None; }
};

/// Every row of the table. A file belongs to the first row whose path matches it.
std::span<const DataFile> dataFiles();

/// The row of a file given by its path under the data folder ("top/best.bt"), or
/// nullptr for a file no row names.
const DataFile* dataFileAt(const QString& relative);

/// The row of a kind of file (for a family such as the questions, the row of its pattern).
const DataFile& dataFileOf(DataFileKind kind);

/// The full path of a single file of the data folder.
QString dataFilePath(DataFileKind kind);

/// The largest file of a kind the game reads.
qint64 dataFileBound(DataFileKind kind);
