#include "frmLogin.h"

#include "app/GameState.h"

frmLogin::frmLogin(GameState& state, frmMain& main, QWidget* parent) : Form(parent), m_state(state), m_main(main)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4680, 1650);
}

void frmLogin::Form_Unload()
{
    if (m_state.PlayerName.isEmpty())
        m_state.PlayerName = QStringLiteral("Человек");
}
