// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MusicOption.h"

#include "MusicSwitch.h"

namespace {

const QString kNoMusic = QStringLiteral("no-music");

} // namespace

QCommandLineOption noMusicOption()
{
    return QCommandLineOption(kNoMusic, QStringLiteral("начать без музыки; заставка идёт без звука"));
}

void applyMusicOption(const QStringList& setOptions)
{
    if (setOptions.contains(kNoMusic))
        MusicSwitch::setRunSilenced(true);
}
