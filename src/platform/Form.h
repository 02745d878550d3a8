#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;

/// A window of the game: a fixed-border dialog of a given client size in twips, without
/// minimise and maximise buttons, centred on the screen. Escape closes it only where the
/// window asks for that, as its close box would; closing it in any way runs Form_Unload
/// first.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    /// Closes the window as the close box would (Form_Unload runs first).
    void Unload();

    /// Whether the window has been closed since it was made.
    bool isUnloaded() const { return m_unloaded; }

    /// Whether Escape closes the window exactly as its close box does. Off at first:
    /// a window whose close box costs the player something (the game ends, the login is
    /// given up, the game is locked) is not closed by a key pressed by mistake.
    void setCloseOnEscape(bool closes) { m_closeOnEscape = closes; }
    bool closesOnEscape() const { return m_closeOnEscape; }

protected:
    /// Sets the client size in twips and centres the window on the screen.
    void setClientTwips(int width, int height);

    /// Runs when the close box is pressed, before the window closes; false keeps it open.
    virtual bool Form_QueryUnload() { return true; }

    /// Runs when the window closes, by Unload or by the close box.
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    bool m_unloaded = false;
    bool m_closeOnEscape = false;
};
