// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedGame.h"

#include "DataFiles.h"
#include "FileErrors.h"
#include "QuestionBank.h"
#include "TextFile.h"

#include <QStringList>
#include <algorithm>

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

// Only the two words the game writes count: a flag in any other form is a sign of a
// file that is not the game's own, and the whole file is refused.
/// Reads a flag line; only the exact words the game writes are truth values.
bool readFlag(TextFileReader& reader)
{
    const QString line = reader.readLine();
    if (line == QStringLiteral("True"))
        return true;
    if (line == QStringLiteral("False"))
        return false;
    throw FileError(QStringLiteral("Not a flag: \"%1\"").arg(line), reader.lineNumber());
}

QStringList savedGameLines(const SavedGame& game)
{
    return { game.PlayerName, game.QuestText, game.AnsText1, game.AnsText2, game.AnsText3, game.AnsText4,
        game.TrueAnsText, game.score, game.verdict, QString::number(game.QuestNumb), flagText(game.fiftyAvailable),
        flagText(game.phoneAvailable), flagText(game.pollAvailable), game.countdown, flagText(game.countdownRunning) };
}

} // namespace

QString savedGamePath()
{
    return dataFilePath(DataFileKind::SavedGame);
}

QString savedGameText(const SavedGame& game)
{
    return savedGameLines(game).join(QStringLiteral("\r\n"));
}

bool fitsSavedGame(const SavedGame& game)
{
    const QStringList lines = savedGameLines(game);
    return std::none_of(
        lines.begin(), lines.end(), [](const QString& line) { return line.contains(u'\r') || line.contains(u'\n'); });
}

void writeSavedGame(const QString& path, const SavedGame& game)
{
    // A line break inside a text would shift every later line and spoil the slot for
    // good; the old save is worth more than a broken new one.
    if (!fitsSavedGame(game))
        throw FileError(QStringLiteral("A saved text holds a line break"));
    writeTextFile(path, savedGameText(game), WriteMode::ReplaceExisting);
}

SavedGame readSavedGame(const QString& path)
{
    TextFileReader reader(path, dataFileBound(DataFileKind::SavedGame));
    SavedGame game;
    game.PlayerName = reader.readLine();
    // The question's six lines as a question file holds them, read as the bank reads them.
    readQuestion(reader, game);
    game.score = reader.readLine();
    game.verdict = reader.readLine();
    game.QuestNumb = reader.readInt16();
    game.fiftyAvailable = readFlag(reader);
    game.phoneAvailable = readFlag(reader);
    game.pollAvailable = readFlag(reader);
    game.countdown = reader.readLine();
    game.countdownRunning = readFlag(reader);
    // Lines after the fifteenth are not the game's and are left unread, like the rest
    // of a file behind the lines a reader needs.
    return game;
}
