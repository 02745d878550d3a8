#pragma once

#include "platform/Form.h"

struct GameState;
class frmMain;

/// The login window, shown by the main window while it loads: the player says who is
/// playing. Closing it without a login makes the player "Человек".
class frmLogin : public Form
{
    Q_OBJECT
public:
    frmLogin(GameState& state, frmMain& main, QWidget* parent = nullptr);

protected:
    void Form_Unload() override;

private:
    GameState& m_state;
    frmMain& m_main;
};
