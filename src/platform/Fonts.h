// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

/// A font of the game's windows: the family, a point size such as 9.75, bold or not.
QFont gameFont(const QString& family, qreal pointSize, bool bold = false);

/// Maps the font families the windows are designed with onto faces this system has
/// ("MS Sans Serif" onto a sans face, "Lucida Console" onto a monospaced one), and the
/// families the history document is written in ("Arial", "Times New Roman").
void installFontSubstitutes();

/// Makes the face of the game's windows ("MS Sans Serif" at 8.25 points) the default of
/// the application: Qt's own message and input boxes are drawn in it, and no other face
/// is loaded for the text a line edit lays out before it takes its own font.
void useGameFaceByDefault();

/// Starts reading the system's font configuration (fontconfig's files and caches) on a
/// thread of its own. Called first thing in main(), before the application object: the
/// reading then runs while Qt connects to the display, and the first window that lays
/// out text finds it done instead of waiting for it.
void preloadFontConfiguration();
