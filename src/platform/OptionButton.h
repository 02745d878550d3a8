// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CommandButton.h"

/// A graphical option button: it looks like a push button and stays pressed while it is
/// the selected one of its group. The option buttons of one parent form one group. Its
/// caption is kept whole, since the answer is judged by it, and drawn as CommandButton draws.
class OptionButton : public CommandButton
{
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    /// Selects the button (true), which unselects the others of its group.
    void setValue(bool selected) { setChecked(selected); }
    bool value() const { return isChecked(); }

protected:
    /// The selected button carries a frame in its text colour, so the player sees at a
    /// glance which answer a click on the submit button will give.
    void paintEvent(QPaintEvent* event) override;
};
