#pragma once

#include <functional>

/// Ends the program at once: every window goes, every nested modal loop is left.
void EndProgram();

/// Keeps Qt's cache of drawn pictures small. The Fusion style keeps a picture of every
/// button it has drawn, one for each size and state: for the main window that is half a
/// megabyte held for the whole game, against redrawing a button's shading when it is
/// painted again. What is shown stays the same. Called once the application exists.
void limitPictureCache();

namespace seams {

/// Replaces the ending of the program (a test records it); empty restores it.
void setEndProgramHook(std::function<void()> hook);

} // namespace seams
