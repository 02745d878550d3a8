// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Twips.h"

#include "TitleBar.h"

#include <QWidget>

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void placeTwips(QWidget& widget, int left, int top, int width, int height)
{
    QRect place = twipsRect(left, top, width, height);
    // A window with the game's own title bar has its contents below the bar.
    if (const QWidget* window = widget.parentWidget(); window && window->isWindow()) {
        const QMargins frame = titleBarMargins(*window);
        place.translate(frame.left(), frame.top());
    }
    widget.setGeometry(place);
}
