// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class Fixture;

// Ready-made data for tests of the main window: a main text table whose every text is
// different, a question limit, a palette and a small question bank.

/// The 26 texts of the main text table, in line order (line 3 first).
QStringList mainTableTexts();

/// Writes textsKV.bt with the first count texts; closingLine adds the line that must
/// follow the last text of the map.
void writeMainTable(const Fixture& fixture, int count = 26, bool closingLine = true);

/// Writes mx.bt with the limit on line 3 and the line that must follow it.
void writeQuestionLimit(const Fixture& fixture, int limit);

/// A palette entry line of the given colour, as colors.bt holds it.
QString paletteLine(int red, int green, int blue);

/// Writes colors.bt with the first count of 43 entries; entry k has red k, green 2k,
/// blue 3k, so every target's colour tells which entry reached it.
void writePalette(const Fixture& fixture, int count = 43);

/// The question of a bank made by writeQuestionBank: "Вопрос <level>.<n>", answers
/// "Ответ <level>.<n>.1" .. ".4", the correct one the second.
QStringList bankQuestion(int level, int n);

/// Writes levels 1..levels with filesPerLevel questions each.
void writeQuestionBank(const Fixture& fixture, int levels, int filesPerLevel = 1);

/// Everything the load sequence reads: the main table, mx.bt with the limit, the
/// palette, the position, the music list, a bank of levels, and the login window's
/// table with the three reserved players and no last player.
void writeGameData(const Fixture& fixture, int levels, int limit);
