#include "frmOptions.h"

frmOptions::frmOptions(GameState& state, frmMain& main, QWidget* parent) : Form(parent), m_state(state), m_main(main)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(5400, 3615);
}
