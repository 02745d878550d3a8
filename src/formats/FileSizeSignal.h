#pragma once

/// Makes a write past the file-size limit (ulimit -f) fail like any failed write, instead
/// of the system ending the program (SIGXFSZ) in the middle of a game. Every program of
/// the game calls it first.
void ignoreFileSizeSignal();
