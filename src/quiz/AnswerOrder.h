// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

/// One of the nine ways a question's answers are laid on the option buttons.
struct AnswerOrder
{
    /// For Option1..Option4, which answer of the question file it shows (1..4).
    std::array<int, 4> answers;
    /// The option button selected when the question appears (0 for Option1).
    int preselected;
};

/// The number of answer orders; the order code runs from 0 to kAnswerOrders - 1.
constexpr int kAnswerOrders = 9;

/// The answer order of a code 0..8.
const AnswerOrder& answerOrder(int16_t code);
