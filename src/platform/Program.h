#pragma once

#include <functional>

/// Ends the program at once: every window goes, every nested modal loop is left.
void EndProgram();

/// Makes a write past the file-size limit (ulimit -f) fail like any failed write, instead
/// of the system ending the program (SIGXFSZ) in the middle of a game. Every program of
/// the game calls it first.
void ignoreFileSizeSignal();

namespace seams {

/// Replaces the ending of the program (a test records it); empty restores it.
void setEndProgramHook(std::function<void()> hook);

} // namespace seams
