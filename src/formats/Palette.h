#pragma once

#include <QColor>
#include <QString>
#include <functional>

/// The number of entries of the main window's palette file colors.bt.
constexpr int kPaletteEntries = 43;

/// Reads a palette file: two header lines, then one entry a line. An entry line is a
/// lead character, red, green and blue as three decimal digits each (a field above 255
/// counts as 255), one more character, then anything. Each entry is handed to apply (entry 1 first) as soon
/// as it is read, so a file that fails part-way leaves the earlier entries applied.
/// Throws one of the three file errors.
void readPalette(const QString& path, const std::function<void(int entry, const QColor& color)>& apply);

/// Parses one palette entry line; throws FileError when it is malformed. lineEnded says
/// whether a line break followed it in the file.
QColor parsePaletteEntry(const QString& line, bool lineEnded);
