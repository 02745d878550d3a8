#pragma once

#include "MusicSwitch.h"
#include "formats/FileList.h"
#include "formats/Position.h"
#include "platform/Form.h"
#include "platform/MciControl.h"

#include <QTimer>
#include <array>

struct GameState;
class OptionButton;
class QGroupBox;
class QLabel;
class QPushButton;
class SpokenNotice;

/// The game's main window: the question, the four answers, the score and countdown,
/// the lifeline panel and the bottom row of buttons. Its controls are public, because
/// the options, password and best-results windows act on them directly.
class frmMain : public Form
{
    Q_OBJECT
public:
    /// Builds the window with its design captions and applies the stored position.
    explicit frmMain(GameState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    /// The load sequence: texts, question limit, palette, login, title, first question, music.
    void Form_Load();

    /// Shows a random question of a level with its answers shuffled and one pre-selected.
    void LoadQuest(int16_t level);

    /// The window title for the current player: TitlePart1 + TitlePart2 + TitlePart3 +
    /// TitlePart2 + PlayerName.
    QString gameTitle() const;

    GameState& state() { return m_state; }

    /// Blocks the window for the rest of the run (a reserved player left the password
    /// gate without an accepted password): every answer and button but the exit button
    /// is disabled, and the title says the program is locked.
    void blockWindow();
    bool isBlocked() const { return m_blocked; }

    /// Reads the question on screen out to a screen reader, with its four answers and the
    /// selected one, once the window is active; the selected answer takes the focus and
    /// carries the question as its description. Runs after every question shown.
    void announceQuestion();

    /// The screen reader's notices of the window: the question, the countdown, fifty-fifty.
    SpokenNotice& notice() const { return *m_notice; }

    // Controls, named as the game's design names them.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    OptionButton* Option1 = nullptr;
    OptionButton* Option2 = nullptr;
    OptionButton* Option3 = nullptr;
    OptionButton* Option4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    FileList File1;
    QTimer Timer2;
    MciControl mmc;

    /// The four answer buttons, Option1 first.
    std::array<OptionButton*, 4> options() const { return {Option1, Option2, Option3, Option4}; }

    // Event handlers.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Timer2_Timer();
    void mmc_Done();
    void Form_KeyUp(int keyCode);
    /// Keys 1..4 select the answer in that place, M switches the music off and on.
    /// Returns whether the key was one of these.
    bool Form_KeyDown(int keyCode);

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    /// Gives the controls their spoken names and descriptions.
    void nameControls();
    /// Moves the focus to the selected answer, or to the first one still enabled.
    void focusAnswers();
    void Form_Initialize();
    void readMainTextTable();
    void applyPaletteEntry(int entry, const QColor& color);
    void openGame();
    void startMusic();
    void enterAllAnswered();
    /// Disables the answers, the submit button and the three lifelines.
    void disableAnswering();
    void endGame();
    int scoreValue() const;

    GameState& m_state;
    // Captions of the frames, answers and submit button, held until the login has closed.
    std::array<QString, 8> m_deferredCaptions;
    int16_t m_questionFileCount = 0;
    int16_t m_questionFileNumber = 0;
    bool m_blocked = false;
    // The place read from pos.bt, written back as it was where the window system
    // does not let the game place its window.
    StoredPosition m_storedPosition;
    MusicSwitch m_music{mmc};
    SpokenNotice* m_notice = nullptr;
};
