// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MciControl;

/// The background music switched on and off by the player. The choice is the player's
/// own, not the data folder's: it is kept in Qt's settings file of the user
/// (~/.config/viktorina/viktorina.conf) and holds for every later start. A run started
/// with --no-music is silent without changing that choice.
class MusicSwitch
{
public:
    /// Whether music plays in this run: the stored choice (on when nothing is stored),
    /// unless the run was started silent.
    static bool isOn();

    /// Stores the player's choice. Switching on also ends the silence of a silent start.
    static void setOn(bool on);

    /// Makes this run silent, or lifts that, leaving the stored choice as it is.
    static void setRunSilenced(bool silenced);

    /// Works on the main window's multimedia control, which plays the music.
    explicit MusicSwitch(MciControl& mmc)
        : m_mmc(mmc)
    {
    }

    /// Opens and plays the music file the control names, when music is on.
    void play();

    /// The player's key: stops the music and stores "off", or stores "on" and plays the
    /// music again from its beginning. Before the music step has named a file there is
    /// nothing to play, and only the choice changes.
    void toggle();

private:
    MciControl& m_mmc;
};
