#include "TextTable.h"

#include "DataFiles.h"
#include "DataPaths.h"
#include "FileErrors.h"
#include "TextTableMaps.h"

#include <QtGlobal>

TextTable::TextTable(const QString& fileName) : m_reader(textTablePath(fileName), dataFileBound(DataFileKind::TextTable))
{
    m_reader.skipLine();
    m_reader.skipLine();
}

void TextTable::readLines(const TextTableMap& map, const QList<TableLineSink>& sinks)
{
    // A window whose sinks do not match its map would put every later text in the wrong
    // place: it is a fault of the program, found by the first test that opens the window.
    if (sinks.size() != map.lines.size())
        qFatal("%s gives %d texts for the %d lines of %s", qPrintable(map.window), int(sinks.size()),
               int(map.lines.size()), qPrintable(map.fileName));
    for (qsizetype i = 0; i < map.lines.size(); ++i) {
        if (map.lines[i] != TableLine::Count) {
            sinks[i](next());
            continue;
        }
        // The count is a 16-bit number, the loop counter is not: with 32767 items a
        // 16-bit counter would wrap and read every later line as an item too.
        const int16_t count = nextNumber();
        for (int k = 1; k <= count; ++k)
            sinks[i](next());
    }
}

void readTextTable(const QString& window, const QList<TableLineSink>& sinks)
{
    const TextTableMap* map = textTableMap(window);
    if (!map)
        qFatal("%s has no text table", qPrintable(window));
    TextTable table(map->fileName);
    table.readLines(*map, sinks);
    if (map->closingLine)
        table.finish();
}

QString fileNotFoundText(const QString& fileName)
{
    return QStringLiteral("Файл ") + fileName + QStringLiteral(" не найден!");
}

QString notFoundFileText(const QString& fileName)
{
    return QStringLiteral("Не найден файл ") + fileName + QStringLiteral(" !");
}
