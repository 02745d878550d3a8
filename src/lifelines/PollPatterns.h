// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The audience poll's bar heights, in percent of a full bar, one row per draw. The four
// values of a row are independent heights, not shares of a whole.

using PollPattern = std::array<int, 4>;

inline constexpr int kPollPatternCount = 26;

/// The pattern for a draw 0..26 of the poll. A draw of 26, which the table has no row
/// for, shows the last pattern.
const PollPattern& pollPattern(int16_t draw);
