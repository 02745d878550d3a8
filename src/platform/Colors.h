// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QWidget;

// Colours of controls, as the game's windows and its palette file set them.

/// The colour behind a control's text (a window, frame, label or button face).
void setBackColor(QWidget& widget, const QColor& color);

/// The colour of a control's text or caption. A button shows it while enabled; a
/// disabled button shows its caption in systemGrayText() on the same face.
void setForeColor(QWidget& widget, const QColor& color);

/// The mask colour of a graphical button: the colour that counts as transparent in a
/// picture on it. The game's buttons carry no pictures, so it is only kept.
void setMaskColor(QWidget& widget, const QColor& color);
QColor maskColor(const QWidget& widget);

QColor backColor(const QWidget& widget);
QColor foreColor(const QWidget& widget);

/// The colours named after the system's theme roles in the window designs.
QColor systemButtonText();
QColor systemMenuText();
QColor systemWindowText();
QColor systemWindowFrame();
QColor systemHighlightText();
/// The grey of a disabled control's text.
QColor systemGrayText();
