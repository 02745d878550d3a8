#pragma once

#include "platform/Form.h"

class QFrame;
class QLabel;
class QPushButton;

/// The about window, opened from the main window's help button: the game's picture, the
/// about text, the maker's web address (shown only; clicking it does nothing), a close
/// button and one that opens the history window in its place.
class frmHelp : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads its captions from texts2.bt.
    explicit frmHelp(QWidget* parent = nullptr);

    /// The maker's web address shown in Label2.
    static QString webAddress();

    QFrame* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    /// Closes the about window.
    void Command1_Click();
    /// Closes the about window, then shows the history window.
    void Command2_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Draws the game's icon into Image1 for the screen the window stands on.
    void drawImage1();
};
