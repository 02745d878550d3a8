// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the save slot save.bt: reading never crashes, and a game comes back only
// from exactly fifteen lines with a number on line 10 and True or False on the flag
// lines, holding each line as it is.

#include "FuzzSupport.h"

#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/SavedGame.h"

namespace {

std::optional<bool> flag(const QString& line)
{
    if (line == QLatin1String("True"))
        return true;
    if (line == QLatin1String("False"))
        return false;
    return std::nullopt;
}

std::optional<SavedGame> expectedGame(const QStringList& lines)
{
    if (lines.size() != 15)
        return std::nullopt;
    const std::optional<int16_t> number = wholeNumber(lines[9]);
    const std::optional<bool> fifty = flag(lines[10]);
    const std::optional<bool> phone = flag(lines[11]);
    const std::optional<bool> poll = flag(lines[12]);
    const std::optional<bool> running = flag(lines[14]);
    if (!number || !fifty || !phone || !poll || !running)
        return std::nullopt;
    return SavedGame{{lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]}, lines[0], lines[7], lines[8],
                     *number, *fifty, *phone, *poll, lines[13], *running};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, dataFileOf(DataFileKind::SavedGame).path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(dataFileOf(DataFileKind::SavedGame).path, data, size);

    std::optional<SavedGame> game;
    try {
        game = readSavedGame(savedGamePath());
    } catch (const FileNotFoundError&) {
        FUZZ_CHECK(!"save.bt that is there is never reported missing");
    } catch (const FileError&) {
    }
    FUZZ_CHECK(game == expectedGame(splitLines(inputBytes(data, size)).lines));
    return 0;
}
