// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OptionButton.h"

#include <QPainter>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : CommandButton(caption, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setAutoDefault(false);
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    CommandButton::paintEvent(event);
    if (!isChecked())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
}
