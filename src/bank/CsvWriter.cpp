// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvWriter.h"

namespace {

bool needsQuotes(const QString& field, QChar separator)
{
    if (field.isEmpty())
        return false;
    // Both separators are quoted, so a spreadsheet asked to split at either keeps the
    // cell whole; blanks at the ends, so no "trim spaces" setting eats them.
    for (const QChar c : field)
        if (c == separator || c == u',' || c == u';' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return field.front().isSpace() || field.back().isSpace();
}

} // namespace

QString csvRecord(const QStringList& fields, QChar separator)
{
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += separator;
        const QString& field = fields[i];
        if (needsQuotes(field, separator))
            record += u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            record += field;
    }
    return record + QStringLiteral("\r\n");
}
