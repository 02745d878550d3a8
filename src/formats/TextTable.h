#pragma once

#include "TextFile.h"

#include <QList>
#include <QString>
#include <functional>

struct TextTableMap;

/// What a window does with one line of its text table: it is handed the line's text (each
/// item in turn, for a counted list).
using TableLineSink = std::function<void(const QString& text)>;

/// A window's caption file in system/main/: two header lines, then one text per line
/// in the order of the window's line map, then one more line that must be present.
/// Each text is applied by the caller as soon as it is read, so a table that stops
/// early leaves the texts before the gap in place.
class TextTable
{
public:
    /// Opens the table and skips its header; throws one of the three file errors.
    explicit TextTable(const QString& fileName);

    /// The next text of the map; throws FileError when the table has ended.
    QString next() { return m_reader.readLine(); }

    /// The next line as a count (the category and language counts of texts5.bt).
    int16_t nextNumber() { return m_reader.readInt16(); }

    /// Reads the lines of the map from here on, handing the text of the map's line i to
    /// sinks[i] as soon as it is read, each item of a counted list in turn. The closing
    /// line is left to finish(). Throws FileError for a line that is missing and for a
    /// count that is no number.
    void readLines(const TextTableMap& map, const QList<TableLineSink>& sinks);

    /// Reads past the line that must follow the last text; throws when it is missing.
    void finish() { m_reader.skipLine(); }

    /// The line read last (1 for the first line of the file).
    int lineNumber() const { return m_reader.lineNumber(); }

private:
    TextFileReader m_reader;
};

/// Reads a window's text table by the window's line map (textTableMap): opens it, hands
/// each line to its sink, then reads the closing line when the map has one. A window
/// gives one sink for each line of its map, in the map's order. Throws one of the three
/// file errors.
void readTextTable(const QString& window, const QList<TableLineSink>& sinks);

/// The first wording of a missing-file message: "Файл texts4.bt не найден!".
QString fileNotFoundText(const QString& fileName);

/// The second wording: "Не найден файл texts2.bt !".
QString notFoundFileText(const QString& fileName);
