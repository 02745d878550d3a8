#pragma once

#include "formats/PasswordSettings.h"
#include "platform/Form.h"

#include <QFutureWatcher>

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
    /// Checks the password in the box. The check runs off the window's thread, so the
    /// window keeps painting: OK is disabled and the cursor busy until the verdict.
    void Command1_Click();

    /// Whether a password is being checked.
    bool isChecking() const { return m_checking; }

signals:
    /// A check has reached its verdict and acted on it: the window is unloaded after an
    /// accepted password, the wrong-password message has been answered after a rejected
    /// one. Not sent when the window was closed before the verdict.
    void checkFinished(bool accepted);

protected:
    void Form_Unload() override;

private:
    void showVerdict();

    GameState& m_state;
    frmMain& m_main;
    QFutureWatcher<PasswordVerdict> m_check;
    bool m_checking = false;
};
