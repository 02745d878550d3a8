#pragma once

#include <QString>
#include <array>

// The texts a screen reader speaks for the game's windows, beside what they show.

/// "Осталось 42 секунды", "Осталась 1 секунда", "Осталось 5 секунд".
QString secondsLeftText(int seconds);

/// The countdown label's spoken name for the text it shows: the seconds left for a
/// number, otherwise what the text means ("^^": the time has run out, "/|\": the game
/// is over) or the text itself.
QString countdownSpoken(const QString& shown);

/// The score label's spoken name: "Ваш счёт: 3".
QString scoreSpoken(const QString& shown);

/// Whether the countdown is read out when this many seconds are left: 30, 10 and 5.
bool isSpokenSecond(int seconds);

/// What is read out when a question comes up: its number caption, the question, the
/// four answers by place, and the place of the selected answer (0..3, or -1 for none).
QString questionAnnouncement(const QString& numberCaption, const QString& question,
                             const std::array<QString, 4>& answers, int selected);

/// What is read out after fifty-fifty: the two answers taken away, by place 0..3.
QString removedAnswersText(const std::array<int, 2>& removed, const std::array<QString, 4>& answers);

/// A result of the best-results table as it is read out: "Ivan: 12 очков, 26.12.2026,
/// 00:24:31" for "__12___Ivan___26.12.2026___00:24:31". An entry of another shape is read
/// as it is.
QString bestEntrySpoken(const QString& entry);
