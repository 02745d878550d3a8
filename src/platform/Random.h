// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

// The game's one random generator. It gives single-precision values in [0, 1) and is
// seeded from the clock when the main window loads and when a lifeline window opens.

/// Seeds the generator from the clock.
void Randomize();

/// The next value, uniform in [0, 1).
float Rnd();

/// A draw from 0 to n: the single-precision product n × Rnd(), rounded to the nearest
/// whole number with exact halves to the even neighbour. 0 and n come up half as
/// often as each value between them.
int16_t RandomDraw(int16_t n);

/// The draw RandomDraw makes from a given value r in [0, 1).
int16_t drawFromValue(int16_t n, float r);

namespace seams {

/// Replaces the generator with a source of values (a test's fixed sequence); seeding
/// then leaves the source as it is. An empty function restores the generator.
void setRandomSource(std::function<float()> source);

} // namespace seams
