#pragma once

#include "formats/QuestionBank.h"

#include <QString>
#include <cstdint>

/// The program-wide variables of the game, shared by its windows. One instance lives
/// in main() and is passed by reference to every window that reads or writes it. The
/// current question (QuestText, the four answers, TrueAnsText) is its Question part.
struct GameState : Question
{
    // The player, from the login window or a loaded game.
    QString PlayerName;

    // Level now being asked (counts up by one per answer) and the level at which the
    // game ends, from mx.bt.
    int16_t QuestNumb = 0;
    int16_t QuestLimit = 0;

    // The caption of the answer submitted last.
    QString UserAnsText;

    // The answer order code 0..8 of the current question.
    int16_t AnsOrder = 0;

    // From the main text table: the text before the question number, and the pieces
    // of the window title.
    QString QuestNumbCaption;
    QString TitlePart1;
    QString TitlePart2;
    QString TitlePart3;

    // Draws and counters of the lifeline and password windows.
    int16_t FiftyDraw = 0;
    int16_t TelSeconds = 0;
    int16_t TelDelay = 0;
    int16_t TelDraw = 0;
    int32_t ZalUnit = 0;
    int16_t ZalDraw = 0;
    bool PassAccepted = false;
};
