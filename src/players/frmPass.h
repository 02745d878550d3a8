#pragma once

#include "platform/Form.h"

struct GameState;
class frmMain;
class QLabel;
class QLineEdit;
class QPushButton;

/// The password window of the reserved players, opened by the login window. Any of the
/// three configured passwords lets any reserved player in; closing the window without
/// an accepted password blocks the main window for the rest of the run.
class frmPass : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads its captions from texts9.bt.
    frmPass(GameState& state, frmMain& main, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    /// Checks the password in the box.
    void Command1_Click();

protected:
    void Form_Unload() override;

private:
    GameState& m_state;
    frmMain& m_main;
};
