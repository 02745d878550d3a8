// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QStringList>

/// The game's --no-music option.
QCommandLineOption noMusicOption();

/// After parsing (the names of the options that were given): --no-music makes this run
/// silent (the splash video too), leaving the player's stored choice of music as it is.
void applyMusicOption(const QStringList& setOptions);
