// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

std::mt19937& generator()
{
    static std::mt19937 engine(12345u);
    return engine;
}

std::function<float()> g_source;

} // namespace

void Randomize()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float Rnd()
{
    if (g_source)
        return g_source();
    // 24 random bits make every single-precision step of [0, 1) equally likely.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

int16_t drawFromValue(int16_t n, float r)
{
    const float product = static_cast<float>(n) * r;
    // The default rounding mode rounds to nearest with halves to even.
    return static_cast<int16_t>(std::nearbyint(product));
}

int16_t RandomDraw(int16_t n)
{
    return drawFromValue(n, Rnd());
}

namespace seams {

void setRandomSource(std::function<float()> source) { g_source = std::move(source); }

} // namespace seams
