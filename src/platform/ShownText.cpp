// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShownText.h"

QString shownText(const QString& text)
{
    if (text.size() <= kShownTextLength)
        return text;
    qsizetype length = kShownTextLength - 1;
    // A cut never splits a character made of two UTF-16 units.
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length) + QChar(0x2026);
}

QString shownTitle(const QString& text)
{
    return shownText(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void ShownTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(option->text);
}
