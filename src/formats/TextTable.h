#pragma once

#include "TextFile.h"

#include <QString>
#include <functional>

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

    /// Reads past the line that must follow the last text; throws when it is missing.
    void finish() { m_reader.skipLine(); }

private:
    TextFileReader m_reader;
};

/// The first wording of a missing-file message: "Файл texts4.bt не найден!".
QString fileNotFoundText(const QString& fileName);

/// The second wording: "Не найден файл texts2.bt !".
QString notFoundFileText(const QString& fileName);
