// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reading a table that a spreadsheet (LibreOffice Calc, Excel) saved as CSV: UTF-8 text,
// an optional byte-order mark, ',' or ';' between fields, fields in double quotes where
// they hold a separator, a quote or a line break, a quote inside such a field doubled.

/// One record of the table: its fields as the spreadsheet's cells held them.
struct CsvRecord
{
    int line = 0; ///< the line of the file the record starts on (1 for the first)
    QStringList fields;
};

/// What stopped the reading: the records before it are kept.
struct CsvError
{
    int line = 0;
    QString text;
};

/// A table read from CSV bytes.
struct CsvTable
{
    QChar separator = u','; ///< the separator between the fields
    QList<CsvRecord> records;
    std::optional<CsvError> error;
};

/// Reads CSV bytes. The separator is the one of ',' and ';' that splits the first record
/// into more fields (',' when both split it alike). Records end at CR LF, LF or CR
/// outside quotes; a line break inside quotes belongs to its field, as LF. Bytes that are
/// not UTF-8, a quote left open at the end of the file, and text between a closing quote
/// and the next separator are errors. An empty line is a record of one empty field.
CsvTable readCsv(const QByteArray& bytes);

/// Reads CSV bytes as readCsv does, with a separator known beforehand.
CsvTable readCsv(const QByteArray& bytes, QChar separator);
