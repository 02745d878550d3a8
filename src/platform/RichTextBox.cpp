// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RichTextBox.h"

#include "RtfReader.h"
#include "formats/DataFiles.h"
#include "formats/FileErrors.h"
#include "formats/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichTextBox::LoadFile(const QString& path)
{
    // A pipe or a device in the document's place is refused before it is opened.
    requireRegularFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throwOpenError(path);
    requireOpenedRegular(file);
    // Laying out rich text takes far longer than reading it: a document past the bound
    // would freeze the window, so it counts as damaged.
    checkFileSize(path, dataFileBound(DataFileKind::History));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read: %1").arg(QDir::toNativeSeparators(path)));
    // The box's own font is the document's default, so text without a font of its own
    // shows the way the box is designed.
    rtf::read(bytes, *document(), font());
    // The box's own cursor has moved along with the text read in; the document is
    // shown from its start.
    moveCursor(QTextCursor::Start);
}
