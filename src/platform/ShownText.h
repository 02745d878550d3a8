// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Texts from the data files can be of any length, but the window system refuses a
// window title past its request size and lays out a huge label for ever. Every text a
// window shows from a file goes through shownText; the files and the game's variables
// keep the whole text.

/// The most characters a window title, label, button or list entry shows.
constexpr qsizetype kShownTextLength = 1000;

/// The text as a window shows it: whole when it fits, else its first characters and "…".
QString shownText(const QString& text);

/// A window title as shownText gives it, written so that Qt shows it as it stands: Qt
/// takes "[*]" in a title for the marker of unsaved changes and drops it, and shows a
/// doubled "[*][*]" as one "[*]".
QString shownTitle(const QString& text);

#include <QStyledItemDelegate>

/// Shows the entries of a list through shownText: the list keeps each entry whole, for
/// the file it is written back to, and draws and measures only the head of a long one.
class ShownTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
