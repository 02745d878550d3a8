// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FiftyFifty.h"

#include <algorithm>

namespace {

// Rows: position of the correct answer; columns: draw 0, draw 1, draw 2 or 3. Each row
// names the three different pairs of wrong answers once.
constexpr std::array<std::array<std::array<int, 2>, 3>, 4> kRemovedPairs{{
    {{{1, 2}, {1, 3}, {2, 3}}},
    {{{0, 3}, {0, 2}, {2, 3}}},
    {{{0, 3}, {0, 1}, {1, 3}}},
    {{{0, 1}, {0, 2}, {1, 2}}},
}};

} // namespace

int correctAnswerPosition(const std::array<QString, 4>& captions, const QString& trueAnswer)
{
    for (int i = 0; i < 3; ++i) {
        if (captions[i] == trueAnswer)
            return i;
    }
    return 3;
}

std::array<int, 2> fiftyFiftyRemoved(int correctPosition, int16_t draw)
{
    const int row = std::clamp(correctPosition, 0, 3);
    const int column = std::clamp<int>(draw, 0, 2);
    return kRemovedPairs[row][column];
}
