// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QFont;
class QTextDocument;

// The rich text box's reader of RTF documents. It shows paragraphs and line breaks,
// tabs, bold, italic, underline and strike-through, font sizes and families, text and
// background colours, paragraph alignment and indents, characters in the code pages of
// the fonts and Unicode characters. Pictures, objects, headers, footers, footnotes,
// the style sheet, document information, field instructions and every ignorable
// destination are left out; a field shows its result.
namespace rtf {

/// Whether the bytes are an RTF document: "{\rtf" after optional blanks and line breaks.
bool isRtf(const QByteArray& bytes);

/// Replaces the document's content with the bytes. RTF is read with its formatting;
/// anything else is shown as plain text in windows-1251, with lines ending at CR LF,
/// LF or CR. A damaged document never fails: what could be read is shown. Text that
/// names no font size or family of its own takes the default font.
void read(const QByteArray& bytes, QTextDocument& document, const QFont& defaultFont);

} // namespace rtf
