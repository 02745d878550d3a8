// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What the game does at its start before any window opens, in one place for the game's
// program and for the benchmarks that measure its start.

/// Before the application object exists: starts reading the font configuration on a
/// thread of its own, and has the splash video and the music played through GStreamer.
void prepareGameProcess();

/// Gives the application the game's look: the Fusion style, a small cache of drawn
/// pictures, the design's fonts and its face as the default, Qt's Russian texts for its
/// boxes, and the window icon.
void setUpGameApplication(QApplication& app);
