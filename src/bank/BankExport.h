// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/DataChecker.h"

#include <QList>
#include <QString>

/// The question bank of a data folder as a table.
struct BankExport
{
    QString csv; ///< the header, then one record a question
    int questionCount = 0; ///< the questions in it
    QList<DataProblem> problems; ///< the question files that could not go into it, and why
};

/// Reads every question file of the data folder's bank with the game's reader: the level
/// folders L1, L2, … in ascending order, in each the files 1.qs, 2.qs, … by number. A file
/// of fewer than six lines is left out with an error; so is a missing bank folder. What
/// the table holds always goes back in: a question the import would refuse (a control
/// character, a character the code page lacks, a level past the question limit) is left
/// out with a warning; so is a name of a question file that is a folder or no regular
/// file, and a file of more than six lines is named, its first six going in. The data
/// folder must exist.
BankExport exportQuestionBank(const QString& dataFolder);
