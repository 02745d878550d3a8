// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfTables.h"

#include <Qt>
#include <unordered_map>

namespace rtf {

const Word* findWord(std::string_view name)
{
    using enum Action;
    static const std::unordered_map<std::string_view, Word> words = {
        // Destinations whose text a reader of the document's body does not show.
        { "pict", { SkippedDestination } },
        { "object", { SkippedDestination } },
        { "info", { SkippedDestination } },
        { "stylesheet", { SkippedDestination } },
        { "header", { SkippedDestination } },
        { "headerl", { SkippedDestination } },
        { "headerr", { SkippedDestination } },
        { "headerf", { SkippedDestination } },
        { "footer", { SkippedDestination } },
        { "footerl", { SkippedDestination } },
        { "footerr", { SkippedDestination } },
        { "footerf", { SkippedDestination } },
        { "footnote", { SkippedDestination } },
        { "annotation", { SkippedDestination } },
        { "fldinst", { SkippedDestination } }, // a field shows its \fldrslt instead
        { "xe", { SkippedDestination } },
        { "tc", { SkippedDestination } },
        { "fonttbl", { FontTable } },
        { "colortbl", { ColorTable } },
        { "red", { Red } },
        { "green", { Green } },
        { "blue", { Blue } },

        { "par", { Paragraph } },
        { "sect", { Paragraph } },
        { "page", { Paragraph } },
        { "row", { Paragraph } },
        { "line", { Character, 0x2028 } },
        { "tab", { Character, '\t' } },
        { "cell", { Character, '\t' } },
        { "emdash", { Character, 0x2014 } },
        { "endash", { Character, 0x2013 } },
        { "emspace", { Character, 0x2003 } },
        { "enspace", { Character, 0x2002 } },
        { "bullet", { Character, 0x2022 } },
        { "lquote", { Character, 0x2018 } },
        { "rquote", { Character, 0x2019 } },
        { "ldblquote", { Character, 0x201C } },
        { "rdblquote", { Character, 0x201D } },
        { "u", { Unicode } },
        { "uc", { UnicodeSkip } },

        { "b", { Bold } },
        { "i", { Italic } },
        { "ul", { Underline } },
        { "uld", { Underline } },
        { "uldb", { Underline } },
        { "ulw", { Underline } },
        { "ulnone", { UnderlineNone } },
        { "strike", { Strike } },
        { "plain", { Plain } },
        { "f", { Font } },
        { "fs", { FontSize } },
        { "fcharset", { FontCharset } },
        { "cpg", { FontCodePage } },
        { "cf", { Foreground } },
        { "cb", { Background } },
        { "highlight", { Background } },

        { "pard", { ParagraphDefaults } },
        { "ql", { Align, Qt::AlignLeft } },
        { "qc", { Align, Qt::AlignHCenter } },
        { "qr", { Align, Qt::AlignRight } },
        { "qj", { Align, Qt::AlignJustify } },
        { "li", { LeftIndent } },
        { "ri", { RightIndent } },
        { "fi", { FirstIndent } },
        { "sb", { SpaceBefore } },
        { "sa", { SpaceAfter } },

        { "deff", { DefaultFont } },
        { "deftab", { DefaultTab } },
        { "ansicpg", { AnsiCodePage } },
        { "bin", { Binary } },
    };
    const auto found = words.find(name);
    return found == words.end() ? nullptr : &found->second;
}

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

QString CodePageDecoder::decode(const QByteArray& bytes, int codePage)
{
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        const QByteArray name = "windows-" + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        if (!decoder.isValid())
            decoder = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    QString text = found->second.isValid() ? found->second.decode(bytes) : QString::fromLatin1(bytes);
    // A \'00 or a NUL byte in the file is no character of the text.
    text.remove(QChar(0));
    return text;
}

} // namespace rtf
