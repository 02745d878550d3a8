#pragma once

#include <QString>

// The protocol system/protocol.bt: a record for the question authors of every answer
// given, made by the game when it is missing and appended to after each answer.

/// Appends one answer's record: a line break, the answer given, a line break and the
/// correct answer, with no line break after it. Throws one of the three file errors.
void appendProtocolRecord(const QString& answer, const QString& correctAnswer);
