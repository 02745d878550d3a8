#pragma once

#include <QString>

/// Whether a message of Qt's warning channel says that no sound server can be reached:
/// the sound output's "pa_context_connect() failed" and the player's "Failed to connect".
bool isSoundServerMessage(const char* category, const QString& message);

/// From now on, the messages isSoundServerMessage picks out are kept off standard error,
/// where Qt Multimedia repeats them at every file played; the first of them is replaced by
/// one line of the program's own that tells the player the game has no sound. Every other
/// message goes on to the handler installed before. Installing it again does nothing.
void filterSoundServerMessages();
