// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MusicSwitch.h"

#include "platform/MciControl.h"

#include <QSettings>

namespace {

bool g_runSilenced = false;

const QString kMusicKey = QStringLiteral("sound/music");

/// The user's settings file of the game, the same whatever the application's names are.
QSettings userSettings()
{
    return QSettings(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("viktorina"), QStringLiteral("viktorina"));
}

} // namespace

bool MusicSwitch::isOn()
{
    return !g_runSilenced && userSettings().value(kMusicKey, true).toBool();
}

void MusicSwitch::setOn(bool on)
{
    QSettings settings = userSettings();
    settings.setValue(kMusicKey, on);
    if (on)
        g_runSilenced = false;
}

void MusicSwitch::setRunSilenced(bool silenced)
{
    g_runSilenced = silenced;
}

void MusicSwitch::play()
{
    if (!isOn())
        return;
    m_mmc.Command(QStringLiteral("Open"));
    m_mmc.Command(QStringLiteral("Play"));
}

void MusicSwitch::toggle()
{
    if (isOn()) {
        setOn(false);
        m_mmc.Command(QStringLiteral("Stop"));
        return;
    }
    setOn(true);
    if (m_mmc.fileName().isEmpty())
        return;
    // Opened afresh, the music starts from its beginning, as it did at the start.
    m_mmc.setWait(true);
    m_mmc.setShareable(false);
    play();
}
