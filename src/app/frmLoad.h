// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "platform/MciControl.h"

struct GameState;

/// The splash window: it plays the splash video and, when the video is done, hands
/// over to the main window. It reacts to no key and no click.
class frmLoad : public Form
{
    Q_OBJECT
public:
    explicit frmLoad(GameState& state, QWidget* parent = nullptr);

    /// Reads the caption from texts10.bt and starts the video. Returns false when
    /// texts10.bt is missing: its message has been shown, and the program is to end.
    bool Form_Load();

    /// Hides the splash window and shows the main window modally; returns when the main
    /// window is gone.
    void unloadME();

    MciControl mmc;

    void mmc_Done();

    /// Showing the splash window does nothing while there is no video for it to play: it
    /// would only flash up empty before the login window.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    GameState& m_state;
    bool m_handedOver = false;
    bool m_hasVideo = true;
};
