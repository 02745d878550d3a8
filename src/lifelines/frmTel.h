#pragma once

#include "platform/Form.h"

#include <QTimer>
#include <array>

struct GameState;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

/// The phone-a-friend window: a twelve-key keypad, the number field, dial, clear and
/// close. A valid dial connects after 3.5 s, and after a random thinking time the friend
/// names an answer. The window closes by itself 30 seconds after it opened; closing it
/// in any way ends the call, so no later message of the call is shown.
class frmTel : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads it: captions from texts6.bt, 30 seconds on the clock.
    explicit frmTel(GameState& state, QWidget* parent = nullptr);

    /// The most characters the number field holds.
    static constexpr int kNumberLength = 7;

    /// The character each key appends to the number, by key index.
    static QChar keyCharacter(int index);

    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 12> Command1{};
    QFrame* Line1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;

    void Form_Load();
    /// A key of the keypad, index 0..11.
    void Command1_Click(int index);
    /// Dial.
    void Command2_Click();
    /// Close.
    void Command3_Click();
    /// Clear.
    void Command4_Click();
    /// The countdown in the title, once a second.
    void Timer1_Timer();
    /// The call is connected.
    void Timer2_Timer();
    /// The friend has thought it over and answers.
    void Timer3_Timer();

protected:
    void Form_Unload() override;
    /// The keyboard works the keypad: 0..9, "*" and "#" press their keys, Backspace
    /// the clear button, Enter the dial button.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void readTextTable();
    /// Gives the window and its controls their spoken names.
    void nameControls();
    /// The button a key of the keyboard presses, or none.
    QPushButton* buttonForKey(const QKeyEvent& event) const;
    /// Lets go of the button the keyboard holds down, which clicks it.
    void clickHeldButton();
    /// Shows a message of the call; a box still open when the window closes goes with it.
    void callMessage(const QString& text, const QString& title);

    GameState& m_state;
    QPushButton* m_heldButton = nullptr;
    int m_heldKey = 0;
    // The keypad key pressed last, by index: where the focus goes when the dial button
    // that had it is disabled.
    int m_lastKey = 0;
};
