// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandButton.h"

#include "ShownText.h"

#include <QKeySequence>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

QString literalMnemonicText(const QString& caption)
{
    QString text = caption;
    return text.replace(u'&', QStringLiteral("&&"));
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption stays whole (an answer is judged by it); only its head is drawn.
    option.text = literalMnemonicText(shownText(option.text));
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool CommandButton::event(QEvent* event)
{
    // Qt turns an "&x" of the caption into the shortcut Alt+X; the game has no such
    // shortcuts, and a player's answer must not click itself from the keyboard.
    if (event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent*>(event)->key() == QKeySequence::mnemonic(text()))
        return true;
    return QPushButton::event(event);
}
