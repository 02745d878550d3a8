#pragma once

#include <QString>
#include <functional>

/// The number of entries of the main window's palette file colors.bt.
constexpr int kPaletteEntries = 43;

/// A palette colour as 0xffRRGGBB, the form of Qt's QRgb, so a window makes its QColor
/// from it directly while the reader needs nothing of Qt Gui.
using PaletteRgb = unsigned int;

/// Reads a palette file: two header lines, then one entry a line. An entry line is a
/// lead character, red, green and blue as three decimal digits each (a field above 255
/// counts as 255), one more character, then anything. Each entry is handed to apply (entry 1 first) as soon
/// as it is read, so a file that fails part-way leaves the earlier entries applied.
/// Throws one of the three file errors.
void readPalette(const QString& path, const std::function<void(int entry, PaletteRgb color)>& apply);

/// Parses one palette entry line; throws FileError when it is malformed. lineEnded says
/// whether a line break followed it in the file.
PaletteRgb parsePaletteEntry(const QString& line, bool lineEnded);
