// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

/// The extra window opened from the options window: an empty window whose title comes
/// from texts11.bt. The player closes it with its close box.
class frmDop : public Form
{
    Q_OBJECT
public:
    /// Builds the window and reads its title.
    explicit frmDop(QWidget* parent = nullptr);

    void Form_Load();
};
