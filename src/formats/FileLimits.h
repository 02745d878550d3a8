#pragma once

#include <QtGlobal>

// The largest file of each kind the game reads. Every bound is far above any real file
// of its kind, and low enough that no file makes a window take more than a moment or
// more than a little memory to open. A file past its bound is read as a damaged file of
// its kind.
namespace fileLimits {

/// The most entries a list file holds (players, best results): its count is a 16-bit
/// number, so the game reads no more, and writes no more either.
constexpr int kListEntries = 32767;

constexpr qint64 kMiB = 1024 * 1024;

/// A caption table of a window (a real one is a few kilobytes).
constexpr qint64 kTextTable = 12 * kMiB;
/// A question file (a real one is under a kilobyte).
constexpr qint64 kQuestion = 1 * kMiB;
/// The player list: room for 32767 long names.
constexpr qint64 kPlayerList = 4 * kMiB;
/// The best results: room for 32767 entries with long names.
constexpr qint64 kBestTable = 4 * kMiB;
/// The saved game: fifteen lines, whatever texts the question and the player have.
constexpr qint64 kSavedGame = 16 * kMiB;
/// The history document (a real one is a few kilobytes of rich text).
constexpr qint64 kHistory = kMiB / 4;
/// Every other file: the question limit, the palette, the music list, the position,
/// the last player and the password settings, each a few lines.
constexpr qint64 kSmallFile = 64 * 1024;

} // namespace fileLimits
