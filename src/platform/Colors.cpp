// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colors.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace {

// A disabled button keeps its face and shows its caption in the system's grey, whatever
// colours the palette file gave it, so a removed answer is seen to be removed.
void greyDisabledCaption(QPalette& palette)
{
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, systemGrayText());
}

} // namespace

void setBackColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    if (qobject_cast<QAbstractButton*>(&widget)) {
        palette.setColor(QPalette::Button, color);
        greyDisabledCaption(palette);
    } else {
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

void setForeColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    if (qobject_cast<QAbstractButton*>(&widget)) {
        palette.setColor(QPalette::Active, QPalette::ButtonText, color);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
        greyDisabledCaption(palette);
    } else {
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
    }
    widget.setPalette(palette);
}

void setMaskColor(QWidget& widget, const QColor& color)
{
    widget.setProperty("MaskColor", color);
}

QColor maskColor(const QWidget& widget)
{
    return widget.property("MaskColor").value<QColor>();
}

QColor backColor(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) ? widget.palette().color(QPalette::Button)
                                                         : widget.palette().color(QPalette::Window);
}

QColor foreColor(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) ? widget.palette().color(QPalette::ButtonText)
                                                         : widget.palette().color(QPalette::WindowText);
}

// The standard colour scheme: black text, a black window frame, white highlighted text,
// grey text of disabled controls.
QColor systemButtonText() { return QColor(0, 0, 0); }
QColor systemMenuText() { return QColor(0, 0, 0); }
QColor systemWindowText() { return QColor(0, 0, 0); }
QColor systemWindowFrame() { return QColor(0, 0, 0); }
QColor systemHighlightText() { return QColor(255, 255, 255); }
QColor systemGrayText() { return QColor(128, 128, 128); }
