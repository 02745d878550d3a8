// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

class QListWidget;
class QPushButton;

/// The best-results window: the list of finished games from top/best.bt, a button that
/// deletes the selected entry and one that saves the list and closes the window. The
/// close box discards every change, an entry added at the end of a game included.
class frmBest : public Form
{
    Q_OBJECT
public:
    /// Builds the window and loads it: captions from texts3.bt, then the entries.
    explicit frmBest(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    /// The entries of the list, top first.
    QStringList entries() const;

private:
    /// Whether the list was filled from best.bt; a save that follows a load that never
    /// read it keeps the stored entries.
    bool m_storedShown = false;
};
