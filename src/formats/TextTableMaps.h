#pragma once

#include <QList>
#include <QString>

// The line maps of every window's text table in system/main/, in one place: what each
// window reads after the two header lines. Each window reads its table through its map
// (readTextTable, naming what it does with each line), and so does the data checker.

/// What one line of a map holds.
enum class TableLine {
    Text,   ///< a caption or text, taken whole; it may be empty
    Number, ///< a whole number the game reads back later (the main window's starting score)
    Count,  ///< a count C, followed by C texts (the category and language lists of texts5.bt)
};

/// The line map of one text table.
struct TextTableMap
{
    QString fileName;       ///< "texts3.bt"
    QString window;         ///< the window that reads it, "frmBest"
    QList<TableLine> lines; ///< line 3 onward, in order
    /// Whether one more line must follow the last text. Only the splash window reads
    /// its caption and stops, without looking for a line after it.
    bool closingLine = true;
};

/// Every text table of the game: textsKV.bt first, then texts2.bt to texts11.bt.
const QList<TextTableMap>& textTableMaps();

/// The map of one table by file name or by window; nullptr when there is none.
const TextTableMap* textTableMap(const QString& fileNameOrWindow);
