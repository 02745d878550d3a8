// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PollPatterns.h"

#include <algorithm>

namespace {

constexpr std::array<PollPattern, kPollPatternCount> kPatterns{{
    {87, 3, 6, 3},
    {83, 6, 6, 4},
    {80, 8, 7, 4},
    {75, 9, 10, 5},
    {72, 13, 8, 5},
    {66, 16, 11, 9},
    {55, 27, 16, 2},
    {50, 13, 36, 1},
    {50, 1, 6, 44},
    {43, 16, 1, 40},
    {36, 36, 24, 42},
    {12, 14, 58, 26},
    {76, 13, 7, 4},
    {12, 22, 45, 76},
    {12, 17, 34, 65},
    {56, 23, 29, 56},
    {5, 3, 12, 76},
    {1, 1, 1, 98},
    {30, 33, 23, 54},
    {12, 12, 67, 12},
    {1, 1, 56, 1},
    {11, 65, 14, 23},
    {6, 76, 8, 9},
    {12, 45, 13, 2},
    {3, 88, 3, 6},
    {22, 42, 44, 11},
}};

} // namespace

const PollPattern& pollPattern(int16_t draw)
{
    // The draw runs one past the table (26 comes up once in 52 polls); it shows the last row.
    return kPatterns[std::clamp<int>(draw, 0, kPollPatternCount - 1)];
}
