// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BankTable.h"
#include "CsvReader.h"
#include "check/DataChecker.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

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

/// What the import finds wrong with one record of the table (the fields in the order of
/// the header), each fault as its text; empty when the import takes the row. The levels
/// the row may name are 1 to limit - 1.
QStringList bankRowFaults(const QStringList& fields, int16_t limit);

/// The largest number of a question file: the game counts them in 16 bits.
constexpr int kMaxQuestionNumber = 32767;

/// Numbers the rows of each level with the free numbers of its folder in the data
/// folder, smallest first, so the folder keeps or comes closer to 1.qs … N.qs without a
/// gap (the game opens only those). A row for which its level has no free number left
/// (all of 1.qs … 32767.qs taken) is a problem at its line of csvName; returns false
/// when there is one.
bool numberBankRows(
    QList<BankRow>& rows, const QString& dataFolder, const QString& csvName, QList<DataProblem>& problems);

/// How a write of rows ended.
struct BankWrite
{
    QString failedPath; ///< the file or folder that could not be made; empty when none
    bool interrupted = false; ///< stopped on request; nothing was left in the bank
};

/// Writes each row as its question file in the code page with CR LF, creating missing
/// level folders. All or nothing: the files are first written into the import's staging
/// folder (see importStagingPath), then moved into their level folders, each move failing
/// rather than replacing a file. When a file or folder cannot be made, or interrupted()
/// turns true, whatever was staged or moved is removed again. The caller holds the data
/// folder (see lockDataFolder) and has cleared a stale staging folder first.
BankWrite writeBankRows(
    const QList<BankRow>& rows, const QString& dataFolder, const std::function<bool()>& interrupted = {});

/// The hidden folder of the data folder where an import stages its files; the game never
/// reads it.
QString importStagingPath(const QString& dataFolder);

/// What finishStaleImport found.
enum class StaleImport {
    None, ///< no staging folder
    Removed, ///< a run killed while staging: its files were removed, none had reached the bank
    Completed, ///< a run killed while moving its files in: the rest were moved, the table is whole
};

/// Deals with the staging folder a killed import left behind: removes it, or finishes its
/// moves when every file had been staged. Called while holding the data folder.
StaleImport finishStaleImport(const QString& dataFolder);

/// The files the rows go to, by level: "L1: 9.qs–11.qs; L3: 1.qs, 4.qs".
QString bankRowsSummary(const QList<BankRow>& rows);
