// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

class QPushButton;
class RichTextBox;

/// The history window, opened from the about window: the game's history document
/// help/history.bt in a rich text box, and a close button.
class frmHistory : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads it: captions from texts4.bt, then the document.
    explicit frmHistory(QWidget* parent = nullptr);

    RichTextBox* rtb = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    /// Closes the history window.
    void Command1_Click();
};
