// The data checker's look at the text tables: each is read with the game's own table
// reader by the line map of its window.

#include "DataCheckReport.h"
#include "formats/FileErrors.h"
#include "formats/TextFile.h"
#include "formats/TextTable.h"
#include "formats/TextTableMaps.h"

namespace {

void checkTextTable(DataCheckReport& report, const TextTableMap& map)
{
    const QString path = QStringLiteral("system/main/") + map.fileName;
    if (!report.requireFile(path) || !report.checkTextBytes(path))
        return;

    bool readingClosingLine = false;
    try {
        TextTable table(map.fileName);
        QList<TableLineSink> lines;
        for (TableLine kind : map.lines) {
            if (kind != TableLine::Number) {
                lines << [](const QString&) {};
                continue;
            }
            lines << [&report, &path, &table](const QString& text) {
                try {
                    parseInt16(text);
                } catch (const FileError&) {
                    // The window shows the text; the game counts the score from 0 when
                    // it cannot read it back, so reading goes on.
                    report.error(path, table.lineNumber(),
                                 QStringLiteral("здесь должно стоять целое число (начальный счёт), а стоит «%1»")
                                     .arg(quotedLine(text)));
                }
            };
        }
        table.readLines(map, lines);
        if (map.closingLine) {
            readingClosingLine = true;
            table.finish();
        }
    } catch (const FileError& failure) {
        if (!report.isMissingLine(path, failure)) {
            report.error(path, failure.line(),
                         QStringLiteral("здесь должно стоять число — сколько строк списка идёт следом, а стоит «%1»; "
                                        "окно %2 на этом прекращает загрузку")
                             .arg(quotedLine(report.lineText(path, failure.line())), map.window));
        } else if (readingClosingLine) {
            report.error(path, failure.line(),
                         QStringLiteral("нет строки %1, которая должна идти за последним текстом: без неё окно %2 "
                                        "прекращает загрузку")
                             .arg(failure.line())
                             .arg(map.window));
        } else {
            report.error(path, failure.line(),
                         QStringLiteral("таблица кончается раньше времени: нет строки %1, и окно %2 останется без "
                                        "части подписей и прекратит загрузку")
                             .arg(failure.line())
                             .arg(map.window));
        }
    }
}

} // namespace

void checkTextTables(DataCheckReport& report)
{
    for (const TextTableMap& map : textTableMaps())
        checkTextTable(report, map);
}
