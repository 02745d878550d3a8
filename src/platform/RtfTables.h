// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <map>
#include <string_view>

// The tables of the RTF reader: the control words it acts on (every other word is read
// and ignored) and the code pages of the fonts' character sets.
namespace rtf {

/// The longest control word a writer may put down; a longer one is never known.
constexpr std::size_t kMaxWordLength = 32;

/// What a control word does.
enum class Action {
    SkippedDestination, ///< a group whose text is not shown (pictures, headers, ...)
    FontTable,
    ColorTable,
    Paragraph, ///< ends the paragraph
    Character, ///< puts down the character in Word::value
    Unicode, ///< \uN, a character by its UTF-16 code
    UnicodeSkip, ///< \ucN
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Plain, ///< character formatting back to the defaults
    Font,
    FontSize, ///< in half-points
    FontCharset, ///< in the font table
    FontCodePage, ///< in the font table
    Red, ///< a colour component in the colour table
    Green,
    Blue,
    Foreground,
    Background,
    ParagraphDefaults, ///< \pard
    Align, ///< the Qt alignment in Word::value
    LeftIndent, ///< indents and spaces in twips
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    DefaultFont,
    DefaultTab, ///< \deftabN: the distance of the tab stops in twips
    AnsiCodePage,
    Binary, ///< \binN: N raw bytes follow
};

/// A known control word.
struct Word
{
    Action action;
    int value = 0;
};

/// The known word of that name (case-sensitive), or nullptr.
const Word* findWord(std::string_view name);

/// The Windows code page of a font's \fcharsetN, or 0 for a character set that leaves
/// the document's code page (\ansicpgN).
int codePageOfCharset(int charset);

/// Decodes bytes of Windows code pages ("windows-1251"), keeping one decoder a code page.
/// A code page this system does not know reads as windows-1252. NUL characters are dropped.
class CodePageDecoder
{
public:
    QString decode(const QByteArray& bytes, int codePage);

private:
    std::map<int, QStringDecoder> m_decoders;
};

} // namespace rtf
