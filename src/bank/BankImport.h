// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BankTable.h"
#include "CsvReader.h"
#include "check/DataChecker.h"

#include <QList>
#include <QString>
#include <cstdint>

// Adding the questions of a table to a data folder's bank: every row is checked first,
// and the files are written only when no row has a fault.

/// A row of the table that passed the checks, with the line of the table it came from.
struct BankRow
{
    int line = 0;
    BankQuestion question; ///< its number is the one the import gives it
};

/// Checks a table read from csvName (the name problems give it) against the question
/// limit: the header, then in every row the number of fields and each fault of each
/// field: a line break, a control character or a character that windows-1251 cannot
/// hold, an empty field (the number may be empty: the import gives its own), a level
/// that is no whole number or outside 1 to limit − 1, a correct answer equal to none of
/// the four. Rows of nothing but empty fields are skipped. Returns the rows, in table
/// order, when there is no problem; the problems otherwise.
QList<BankRow> checkBankTable(
    const CsvTable& table, const QString& csvName, int16_t limit, QList<DataProblem>& problems);

/// Numbers the rows of each level with the free numbers of its folder in the data
/// folder, smallest first, so the folder keeps or comes closer to 1.qs … N.qs without a
/// gap (the game opens only those).
void numberBankRows(QList<BankRow>& rows, const QString& dataFolder);

/// Writes each row as its question file in the code page with CR LF, creating missing
/// level folders. All or nothing: when a file or folder cannot be made, the files and
/// folders made so far are removed again, and its path is returned (empty when all went
/// well). A file already at a row's number is never replaced.
QString writeBankRows(const QList<BankRow>& rows, const QString& dataFolder);

/// The files the rows go to, by level: "L1: 9.qs–11.qs; L3: 1.qs, 4.qs".
QString bankRowsSummary(const QList<BankRow>& rows);
