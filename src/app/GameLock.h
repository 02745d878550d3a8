// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLockFile;
class QObject;

// The game runs once per data folder: two copies would each keep their own player list
// and best results in memory, and the last one to save would wipe out what the other
// wrote. The first copy holds a lock file in the data folder while it runs.

/// The lock file of the data folder.
QString gameLockPath();

/// Takes the data folder for this run of the game and holds it while lock lives. A lock
/// left by a copy that has ended (a crash, a kill) is taken over. Returns false when
/// another running copy of the game holds it. A folder where no lock file can be made
/// (read-only) is not held, and the game runs: it cannot write there either.
bool lockDataFolder(QLockFile& lock);

/// Tells the player, in a short box, that the game is already running on this data
/// folder.
void tellGameAlreadyRunning();

/// In the copy that holds the data folder: answers a later start on the same folder by
/// bringing the game's window forward, as far as the desktop allows a program to.
void listenForLaterStarts(QObject* parent);

/// In a later start: asks the running copy to bring its window forward. Returns whether
/// the running copy got the request.
bool bringRunningGameForward();
