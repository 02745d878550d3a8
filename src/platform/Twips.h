// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

// Places and sizes of the game's windows are given in twips: 1440 twips an inch,
// 15 twips a device-independent pixel. Qt's high-DPI scaling does the rest.

constexpr int kTwipsPerPixel = 15;

/// Twips to device-independent pixels, rounded to the nearest pixel.
constexpr int twipsToPixels(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

/// A rectangle given in twips (left, top, width, height) in pixels.
QRect twipsRect(int left, int top, int width, int height);

/// Places a control at a rectangle given in twips, inside its parent.
void placeTwips(QWidget& widget, int left, int top, int width, int height);
