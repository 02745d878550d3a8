// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

/// A command button that shows its caption exactly as it was set. Captions come from the
/// text tables, the question files and the player, so an "&" in one is a character to
/// show, not a mark for a keyboard shortcut.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

/// The caption as the style draws it, with every "&" doubled so that it shows as itself.
QString literalMnemonicText(const QString& caption);
