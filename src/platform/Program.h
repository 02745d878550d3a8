#pragma once

#include <functional>

/// Ends the program at once: every window goes, every nested modal loop is left.
void EndProgram();

namespace seams {

/// Replaces the ending of the program (a test records it); empty restores it.
void setEndProgramHook(std::function<void()> hook);

} // namespace seams
