// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

class TextFileReader;

// The question bank: questions/L<level>/<n>.qs, one folder a level, several
// interchangeable questions a folder; and the question limit in system/mx.bt.

/// A question as its file holds it: the question, the four answers in file order and the
/// correct answer. The game keeps the current one in its state (GameState is one).
struct Question
{
    QString QuestText;
    QString AnsText1;
    QString AnsText2;
    QString AnsText3;
    QString AnsText4;
    QString TrueAnsText;

    bool operator==(const Question&) const = default;
};

/// The folder of a level's questions.
QString questionFolderPath(int16_t level);

/// The file of question n of a level.
QString questionFilePath(int16_t level, int16_t n);

/// Reads a question file: the question, the four answers and the correct answer, each
/// stored as soon as it is read. Throws one of the three file errors.
void readQuestionFile(const QString& path, Question& question);

/// Reads the six lines of a question file, from the reader's next line on, as
/// readQuestionFile does. Throws FileError for a line that is missing.
void readQuestion(TextFileReader& reader, Question& question);

/// Reads the question limit from system/mx.bt (line 3, and a line 4 that must be there).
int16_t readQuestionLimit();
