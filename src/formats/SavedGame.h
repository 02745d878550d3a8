// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionBank.h"

#include <QString>
#include <cstdint>

/// The game in progress as the single save slot save/save.bt keeps it: fifteen lines
/// separated by CR LF, with no line break after the last. The player's name comes first,
/// then the question (its Question part) with the four answers in the places they were
/// shown in, so a restored question needs no new shuffle.
struct SavedGame : Question
{
    QString PlayerName;
    QString score; ///< the score label's text
    QString verdict; ///< the status label's text: the verdict on the last answer
    int16_t QuestNumb = 0;
    bool fiftyAvailable = false;
    bool phoneAvailable = false;
    bool pollAvailable = false;
    QString countdown; ///< the countdown label's text
    bool countdownRunning = false;

    bool operator==(const SavedGame&) const = default;
};

/// The path of the save slot.
QString savedGamePath();

/// The text of a saved game: the fifteen values in line order, the question number in
/// decimal and each flag as True or False.
QString savedGameText(const SavedGame& game);

/// Whether every text of the game fits on its line (none holds a CR or LF).
bool fitsSavedGame(const SavedGame& game);

/// Replaces the save file at path, which must already exist. A game whose texts would
/// not fit on their lines is refused with FileError before anything is written; a
/// failed write leaves the old file whole. Throws one of the three file errors.
void writeSavedGame(const QString& path, const SavedGame& game);

/// Reads and checks the fifteen lines of a save file before any is used: line 10 a
/// 16-bit number, lines 11, 12, 13 and 15 the exact word True or False; whatever follows
/// line 15 is ignored. Throws one of the three file errors; FileError for a file that is
/// empty, short or damaged.
SavedGame readSavedGame(const QString& path);
