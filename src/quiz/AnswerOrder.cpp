// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerOrder.h"

#include <algorithm>

namespace {

// Only these nine of the 24 arrangements occur.
constexpr std::array<AnswerOrder, kAnswerOrders> kOrders{{
    {{1, 2, 3, 4}, 0},
    {{1, 2, 4, 3}, 0},
    {{1, 3, 4, 2}, 1},
    {{1, 3, 2, 4}, 1},
    {{1, 4, 2, 3}, 2},
    {{1, 4, 3, 2}, 2},
    {{2, 3, 4, 1}, 3},
    {{2, 4, 1, 3}, 3},
    {{2, 1, 4, 3}, 3},
}};

} // namespace

const AnswerOrder& answerOrder(int16_t code)
{
    return kOrders[std::clamp<int>(code, 0, kAnswerOrders - 1)];
}
