// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

/// The editable player combo box of the login window. Its list holds the players; its
/// text is the name a login uses. It keeps its own selected position, because a
/// QComboBox keeps its current index while its text is edited: here typing a text
/// other than the picked entry's clears the selection, and adding an entry never
/// changes the selection or the text.
class PlayerCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit PlayerCombo(QWidget* parent = nullptr);

    /// The selected position, -1 when no entry is selected.
    int listIndex() const { return m_listIndex; }

    /// Selects an entry and puts its name into the text; -1 selects nothing and empties
    /// the text.
    void setListIndex(int index);

    /// Appends an entry at the end of the list, keeping the selection and the text.
    void addEntry(const QString& name);

    /// Removes an entry; the selection is then nothing until setListIndex is called.
    void removeEntry(int index);

    /// The entries of the list, in order.
    QStringList entries() const;

private:
    int m_listIndex = -1;
};
