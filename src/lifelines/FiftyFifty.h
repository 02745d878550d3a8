// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The fifty-fifty lifeline as plain functions of the four answer captions, so that its
// table can be checked without a window. Answer positions run 0..3 for Option1..Option4.

/// The position of the correct answer: the first of the first three captions that equals
/// the correct answer exactly (case and blanks count), otherwise the fourth, which is
/// never compared.
int correctAnswerPosition(const std::array<QString, 4>& captions, const QString& trueAnswer);

/// The two wrong answers the lifeline removes for the position of the correct answer and
/// a draw 0..3 (draws 2 and 3 remove the same pair). The correct answer is never among them.
std::array<int, 2> fiftyFiftyRemoved(int correctPosition, int16_t draw);
