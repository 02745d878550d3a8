// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTextStream;

/// Decides the game's data folder at its start (see chooseDataFolder, filling the user's
/// folder from the installed copy) and makes sure the game can play from it. When it
/// cannot (the folder is missing, is no folder or may not be read, or the user's folder
/// could not be made or filled), says what is wrong on err ("viktorina: …") and in a
/// message box, and returns false: the game then ends with status 2, as the tools do.
bool openGameDataFolder(const QString& option, QTextStream& err);
