// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

struct GameState;
class frmMain;
class PlayerCombo;
class QLabel;
class QPushButton;

/// The login window, shown by the main window while it loads: the player picks or types
/// a name, may create and delete players, and logs in. A login writes the player list,
/// the player's file and the last-player file; a reserved player passes the password
/// window first. Closing it without a login makes the player "Человек".
class frmLogin : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads it: captions from texts8.bt, the player list, the
    /// last player.
    frmLogin(GameState& state, frmMain& main, QWidget* parent = nullptr);

    /// Shows the password window modally and returns when it has closed.
    void ShowPass();

    QLabel* Label1 = nullptr;
    PlayerCombo* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void Form_Load();
    /// Log in.
    void Command1_Click();
    /// Delete the selected player.
    void Command2_Click();
    /// Create a player from the text.
    void Command3_Click();

protected:
    void Form_Unload() override;

private:
    GameState& m_state;
    frmMain& m_main;
};
