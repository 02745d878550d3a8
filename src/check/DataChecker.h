// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The data checker: reads a data folder with the game's own readers and line maps and
// reports every fault that the game itself would meet silently, or too late.

/// One fault found in the data folder.
struct DataProblem
{
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    QString path; ///< relative to the data folder, with '/' between folders
    int line = 0; ///< 1 for the first line; 0 when the fault is about the whole file or folder
    QString text;
};

/// The problem as the checker prints it: "path:line: error: text", or "path: error: text"
/// when it is about no single line ("warning" in place of "error" for a warning).
QString formatProblem(const DataProblem& problem);

/// The closing line of a report: "2 errors, 1 warning".
QString problemSummary(const QList<DataProblem>& problems);

/// Checks the data folder, which must exist: every file the game reads, in the order
/// the checker prints them. The game's readers look at this folder while it runs.
QList<DataProblem> checkDataFolder(const QString& folder);

/// The program viktorina-check: arguments are those after the program name (none, or
/// the data folder). Prints one line per problem and the summary to out, trouble with
/// the command line or the folder to err. Returns 0 when there is no error, 1 when
/// there is one, 2 when the check cannot run.
int runDataChecker(const QStringList& arguments, QTextStream& out, QTextStream& err);
