#pragma once

#include "platform/Form.h"

struct GameState;
class frmMain;

/// The options window: category and language, saving and loading the game.
class frmOptions : public Form
{
    Q_OBJECT
public:
    frmOptions(GameState& state, frmMain& main, QWidget* parent = nullptr);

private:
    GameState& m_state;
    frmMain& m_main;
};
