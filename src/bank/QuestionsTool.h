// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QTextStream;

/// The program viktorina-questions: arguments are those after the program name.
///   export [DATA-FOLDER]                        the bank as CSV to out
///   import [--dry-run] TABLE.csv [DATA-FOLDER]  the table's rows added to the bank
/// Like the game's other programs it knows --help, --version and --data DATA-FOLDER (see
/// parseCommandLine). Without a folder it works on the one the game plays from; only an
/// import that writes fills the player's own folder from the installed copy first.
/// Problems go to err as "path:line: error: text", and so does the number of questions
/// exported (out holds the table alone); what an import added, or would add, goes to out.
/// Returns 0 when all went well, 1 when problems were found (an import then writes
/// nothing), 2 when the program cannot run (wrong arguments, no data folder, no
/// readable question limit, a table or a file that cannot be read or written).
int runQuestionsTool(const QStringList& arguments, QTextStream& out, QTextStream& err);
