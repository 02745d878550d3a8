// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

/// The rich text box: shows an RTF document read-only, with its formatting. A file
/// that is not RTF is shown as plain text in the code page.
class RichTextBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    /// Loads and shows a file; throws one of the three file errors when it cannot be read.
    void LoadFile(const QString& path);
};
