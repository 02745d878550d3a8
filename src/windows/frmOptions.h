// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

struct GameState;
struct SavedGame;
class frmMain;
class QComboBox;
class QLabel;
class QPushButton;

/// The options window: a category and a language to pick (only the first of each is
/// available, and nothing is stored), saving the game in progress to the save slot and
/// restoring it onto the main window, and a button that opens the extra window frmDop.
class frmOptions : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads its captions and lists from texts5.bt.
    frmOptions(GameState& state, frmMain& main, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    /// OK: says which choices are not available yet, then closes the window.
    void Command1_Click();
    /// Saves the game in progress; the window stays open.
    void Command2_Click();
    /// Restores the saved game onto the main window; the window stays open.
    void Command3_Click();
    /// Closes the window and opens frmDop.
    void Command4_Click();

private:
    SavedGame currentGame() const;
    void restoreGame(const SavedGame& game);

    GameState& m_state;
    frmMain& m_main;
};
