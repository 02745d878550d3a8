#include "RtfReader.h"

#include "RtfTables.h"
#include "Twips.h"
#include "formats/TextFile.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rtf {
namespace {

// Limits that keep a damaged or hostile document cheap to read: time stays linear in
// its length and memory in the depth limit.
constexpr std::size_t kMaxGroupDepth = 1000; // a group opened deeper is skipped whole
constexpr int64_t kMaxParameter = 2147483647; // a longer number is read as this one
constexpr int kMaxHalfPoints = 3276; // 1638 points, the largest size a writer puts down
constexpr int kMaxIndentTwips = 31680; // 22 inches
constexpr int kDefaultCodePage = 1252;
constexpr int kDefaultTabTwips = 720;

enum class Destination {
    Text,
    Skipped,
    FontTable,
    ColorTable,
};

struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = -1; // number in the font table; -1: the document's default font
    int halfPoints = 0; // 0: the size of the default font
    int foreground = -1; // index in the colour table; -1: the automatic colour
    int background = -1;

    bool operator==(const CharState&) const = default;
};

struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // all in twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

struct GroupState
{
    Destination destination = Destination::Text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1; // \ucN: the characters of stand-in text after each \uN
};

struct FontEntry
{
    QString family; // empty: the face is not on this system, the default font shows
    int codePage = 0; // 0: the document's code page
};

/// The font families this system can show: those installed, and those the program
/// substitutes with an installed face. A document names any number of families, and
/// a text format of its own for each would make every insertion compare against all
/// of them; each family is looked up once.
class InstalledFaces
{
public:
    bool shows(const QString& family)
    {
        if (!m_loaded) {
            m_loaded = true;
            // The font database needs the GUI; without it every family is kept as named.
            m_withoutDatabase = !qobject_cast<QGuiApplication*>(QCoreApplication::instance());
            if (!m_withoutDatabase) {
                for (const QString& installed : QFontDatabase::families())
                    m_installed.insert(installed.toCaseFolded());
            }
        }
        if (m_withoutDatabase)
            return true;
        const auto known = m_known.constFind(family);
        if (known != m_known.cend())
            return *known;
        bool found = m_installed.contains(family.toCaseFolded());
        for (const QString& substitute : QFont::substitutes(family))
            found = found || m_installed.contains(substitute.toCaseFolded());
        m_known.insert(family, found);
        return found;
    }

private:
    bool m_loaded = false;
    bool m_withoutDatabase = false;
    QSet<QString> m_installed; // case-folded, as font families match without regard to case
    QHash<QString, bool> m_known;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

double twipsToPixelsF(int twips)
{
    return double(twips) / kTwipsPerPixel;
}

class Reader
{
public:
    Reader(const QByteArray& bytes, qsizetype start, QTextDocument& document)
        : m_data(bytes.constData())
        , m_size(bytes.size())
        , m_pos(start)
        , m_cursor(&document)
        , m_groups(1)
    {
    }

    void run();

private:
    GroupState& top() { return m_groups.back(); }
    bool skipping() const { return m_skippedDepth > 0 || m_groups.back().destination == Destination::Skipped; }

    void openGroup();
    void closeGroup();
    void readControl();
    void controlWord(std::string_view name, bool hasParameter, int parameter);
    void textWord(const Word& word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void readHexByte();
    void textByte(unsigned char byte, bool escaped);
    bool dropStandIn();

    void emitByte(unsigned char byte);
    void emitChar(char16_t ch);
    void syncFormat();
    void decodePending();
    void flush();
    void endParagraph();

    void commitFont();
    void commitColor();

    int codePageOf(int font) const;
    QTextCharFormat charFormat(const CharState& chars) const;
    static QTextBlockFormat blockFormat(const ParaState& para);

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos;
    QTextCursor m_cursor;

    // m_groups[0] is the state outside every group; a group open inside a skipped one or
    // past the depth limit is only counted.
    std::vector<GroupState> m_groups;
    qsizetype m_skippedDepth = 0;
    int m_standInLeft = 0; // characters after \uN still to drop

    int m_documentCodePage = kDefaultCodePage;
    int m_defaultFont = -1;
    int m_tabTwips = kDefaultTabTwips;
    QHash<int, FontEntry> m_fonts;
    InstalledFaces m_faces;
    int m_entryNumber = 0; // the font table entry being read
    int m_entryCodePage = 0;
    QByteArray m_entryName;
    std::vector<QColor> m_colors; // an invalid colour is the automatic one
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorGiven = false;
    CodePageDecoder m_decoder;

    // Text is gathered while its formatting stays the same and put down in one piece.
    CharState m_pendingChars;
    QByteArray m_pendingBytes; // in the code page of m_pendingChars' font
    QString m_pendingText;
    bool m_blockHasText = false;
    ParaState m_lastTextPara;
};

void Reader::run()
{
    m_cursor.beginEditBlock();
    while (m_pos < m_size) {
        const char c = m_data[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            readControl();
            break;
        case '\r':
        case '\n':
            break; // line breaks of the file itself mean nothing in RTF
        default:
            textByte(static_cast<unsigned char>(c), false);
        }
    }
    // A document cut short shows what it had; its last paragraph keeps the format it
    // was written in.
    flush();
    if (m_blockHasText)
        m_cursor.setBlockFormat(blockFormat(m_lastTextPara));
    QTextOption option = m_cursor.document()->defaultTextOption();
    option.setTabStopDistance(twipsToPixelsF(m_tabTwips));
    m_cursor.document()->setDefaultTextOption(option);
    m_cursor.endEditBlock();
}

void Reader::openGroup()
{
    m_standInLeft = 0;
    if (skipping() || m_groups.size() > kMaxGroupDepth) {
        ++m_skippedDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
}

void Reader::closeGroup()
{
    m_standInLeft = 0;
    if (m_skippedDepth > 0) {
        --m_skippedDepth;
        return;
    }
    if (m_groups.size() == 1)
        return; // a closing brace too many
    if (top().destination == Destination::FontTable)
        commitFont(); // an entry that ends without its semicolon
    m_groups.pop_back();
}

void Reader::readControl()
{
    if (m_pos >= m_size)
        return;
    const char first = m_data[m_pos];
    if (!isLetter(first)) {
        ++m_pos;
        controlSymbol(first);
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_size && isLetter(m_data[m_pos]))
        ++m_pos;
    const qsizetype length = m_pos - start;
    // A name longer than any known word is read in full and then ignored.
    const std::string_view name = std::size_t(length) <= kMaxWordLength
        ? std::string_view(m_data + start, std::size_t(length))
        : std::string_view();

    bool negative = false;
    if (m_pos + 1 < m_size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    bool hasParameter = false;
    int64_t value = 0;
    while (m_pos < m_size && isDigit(m_data[m_pos])) {
        hasParameter = true;
        value = std::min(value * 10 + (m_data[m_pos] - '0'), kMaxParameter);
        ++m_pos;
    }
    if (m_pos < m_size && m_data[m_pos] == ' ')
        ++m_pos; // the space that ends a control word belongs to it
    controlWord(name, hasParameter, int(negative ? -value : value));
}

void Reader::controlWord(std::string_view name, bool hasParameter, int parameter)
{
    const Word* word = findWord(name);
    if (word && word->action == Action::Binary) {
        // Raw bytes follow, braces and backslashes among them: they are never RTF.
        if (hasParameter && parameter > 0)
            m_pos += std::min<qsizetype>(parameter, m_size - m_pos);
        return;
    }
    if (skipping() || dropStandIn() || !word)
        return;

    GroupState& group = top();
    switch (word->action) {
    case Action::SkippedDestination:
        group.destination = Destination::Skipped;
        return;
    case Action::FontTable:
        group.destination = Destination::FontTable;
        return;
    case Action::ColorTable:
        group.destination = Destination::ColorTable;
        return;
    case Action::DefaultFont:
        if (hasParameter)
            m_defaultFont = parameter;
        return;
    case Action::DefaultTab:
        if (hasParameter && parameter > 0)
            m_tabTwips = std::min(parameter, kMaxIndentTwips);
        return;
    case Action::AnsiCodePage:
        if (hasParameter && parameter > 0)
            m_documentCodePage = parameter;
        return;
    default:
        break;
    }

    switch (group.destination) {
    case Destination::FontTable:
        if (word->action == Action::Font && hasParameter)
            m_entryNumber = parameter;
        else if (word->action == Action::FontCharset && hasParameter)
            m_entryCodePage = codePageOfCharset(parameter);
        else if (word->action == Action::FontCodePage && hasParameter && parameter > 0)
            m_entryCodePage = parameter;
        return;
    case Destination::ColorTable:
        if (word->action == Action::Red || word->action == Action::Green || word->action == Action::Blue) {
            const int component = std::clamp(parameter, 0, 255);
            (word->action == Action::Red ? m_red : word->action == Action::Green ? m_green : m_blue) = component;
            m_colorGiven = true;
        }
        return;
    case Destination::Text:
        textWord(*word, hasParameter, parameter);
        return;
    case Destination::Skipped:
        return;
    }
}

void Reader::textWord(const Word& word, bool hasParameter, int parameter)
{
    GroupState& group = top();
    CharState& chars = group.chars;
    // A toggle without a number switches on; with 0 it switches off.
    const bool on = !hasParameter || parameter != 0;
    switch (word.action) {
    case Action::Paragraph:
        endParagraph();
        break;
    case Action::Character:
        emitChar(char16_t(word.value));
        break;
    case Action::Unicode:
        if (hasParameter) {
            // The number is a signed 16-bit value: characters past U+7FFF come negative.
            const int code = parameter < 0 ? parameter + 65536 : parameter;
            if (code > 0 && code <= 0xFFFF)
                emitChar(char16_t(code));
        }
        m_standInLeft = group.unicodeSkip;
        break;
    case Action::UnicodeSkip:
        if (hasParameter)
            group.unicodeSkip = std::max(parameter, 0);
        break;
    case Action::Bold:
        chars.bold = on;
        break;
    case Action::Italic:
        chars.italic = on;
        break;
    case Action::Underline:
        chars.underline = on;
        break;
    case Action::UnderlineNone:
        chars.underline = false;
        break;
    case Action::Strike:
        chars.strike = on;
        break;
    case Action::Plain:
        chars = CharState();
        break;
    case Action::Font:
        if (hasParameter)
            chars.font = parameter;
        break;
    case Action::FontSize:
        chars.halfPoints = hasParameter && parameter > 0 ? std::clamp(parameter, 2, kMaxHalfPoints) : 0;
        break;
    case Action::Foreground:
        chars.foreground = hasParameter ? std::max(parameter, 0) : 0;
        break;
    case Action::Background:
        chars.background = hasParameter ? std::max(parameter, 0) : 0;
        break;
    case Action::ParagraphDefaults:
        group.para = ParaState();
        break;
    case Action::Align:
        group.para.alignment = Qt::Alignment(word.value);
        break;
    case Action::LeftIndent:
        group.para.leftIndent = std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Action::RightIndent:
        group.para.rightIndent = std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Action::FirstIndent:
        group.para.firstIndent = std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Action::SpaceBefore:
        group.para.spaceBefore = std::clamp(parameter, 0, kMaxIndentTwips);
        break;
    case Action::SpaceAfter:
        group.para.spaceAfter = std::clamp(parameter, 0, kMaxIndentTwips);
        break;
    default:
        break;
    }
}

void Reader::controlSymbol(char symbol)
{
    if (symbol == '\'') {
        readHexByte();
        return;
    }
    if (skipping())
        return;
    if (symbol == '*') {
        // An ignorable destination: a reader that does not know it leaves the group out.
        if (m_groups.size() > 1)
            top().destination = Destination::Skipped;
        return;
    }
    if (dropStandIn() || top().destination != Destination::Text)
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        emitByte(static_cast<unsigned char>(symbol));
        break;
    case '~':
        emitChar(u'\u00A0'); // non-breaking space
        break;
    case '-':
        emitChar(u'\u00AD'); // optional hyphen
        break;
    case '_':
        emitChar(u'\u2011'); // non-breaking hyphen
        break;
    case '\r':
    case '\n':
        endParagraph(); // a backslash before a line break is an old form of \par
        break;
    default:
        break;
    }
}

void Reader::readHexByte()
{
    // An escape cut short after one digit is dropped with its digit; what follows a
    // broken escape is read as usual.
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_pos < m_size && hexValue(m_data[m_pos]) >= 0) {
        value = value * 16 + hexValue(m_data[m_pos++]);
        ++digits;
    }
    if (digits == 2)
        textByte(static_cast<unsigned char>(value), true);
}

void Reader::textByte(unsigned char byte, bool escaped)
{
    if (skipping() || dropStandIn())
        return;
    switch (top().destination) {
    case Destination::Text:
        if (byte >= 0x20 || byte == '\t')
            emitByte(byte);
        break;
    case Destination::FontTable:
        if (byte == ';' && !escaped)
            commitFont();
        else if (byte >= 0x20)
            m_entryName += char(byte);
        break;
    case Destination::ColorTable:
        if (byte == ';' && !escaped)
            commitColor();
        break;
    case Destination::Skipped:
        break;
    }
}

// After \uN the writer puts down stand-in text for readers without Unicode; each
// character of it, each \'hh and each other control word counts one.
bool Reader::dropStandIn()
{
    if (m_standInLeft <= 0)
        return false;
    --m_standInLeft;
    return true;
}

void Reader::emitByte(unsigned char byte)
{
    syncFormat();
    m_pendingBytes += char(byte);
    m_blockHasText = true;
    m_lastTextPara = top().para;
}

void Reader::emitChar(char16_t ch)
{
    syncFormat();
    decodePending();
    m_pendingText += QChar(ch);
    m_blockHasText = true;
    m_lastTextPara = top().para;
}

void Reader::syncFormat()
{
    if (top().chars == m_pendingChars)
        return;
    flush();
    m_pendingChars = top().chars;
}

void Reader::decodePending()
{
    if (m_pendingBytes.isEmpty())
        return;
    m_pendingText += m_decoder.decode(m_pendingBytes, codePageOf(m_pendingChars.font));
    m_pendingBytes.clear();
}

void Reader::flush()
{
    decodePending();
    if (m_pendingText.isEmpty())
        return;
    m_cursor.insertText(m_pendingText, charFormat(m_pendingChars));
    m_pendingText.clear();
}

void Reader::endParagraph()
{
    flush();
    // A paragraph takes the properties in force at its end.
    const QTextBlockFormat format = blockFormat(top().para);
    m_cursor.setBlockFormat(format);
    m_cursor.insertBlock(format, charFormat(top().chars));
    m_blockHasText = false;
}

void Reader::commitFont()
{
    const QString family
        = m_decoder.decode(m_entryName, m_entryCodePage > 0 ? m_entryCodePage : m_documentCodePage).trimmed();
    // A face this system lacks would be replaced at drawing time anyway; the default
    // font stands in for it at once, and its character set still decodes its text.
    if (!family.isEmpty())
        m_fonts.insert(m_entryNumber, FontEntry { m_faces.shows(family) ? family : QString(), m_entryCodePage });
    m_entryName.clear();
    m_entryCodePage = 0;
}

void Reader::commitColor()
{
    m_colors.push_back(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorGiven = false;
}

int Reader::codePageOf(int font) const
{
    const auto entry = m_fonts.constFind(font >= 0 ? font : m_defaultFont);
    if (entry != m_fonts.cend() && entry->codePage > 0)
        return entry->codePage;
    return m_documentCodePage;
}

QTextCharFormat Reader::charFormat(const CharState& chars) const
{
    QTextCharFormat format;
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    if (chars.halfPoints > 0)
        format.setFontPointSize(chars.halfPoints / 2.0);
    const auto font = m_fonts.constFind(chars.font >= 0 ? chars.font : m_defaultFont);
    if (font != m_fonts.cend() && !font->family.isEmpty())
        format.setFontFamilies(QStringList { font->family });
    const auto color = [this](int index) {
        return index >= 0 && std::size_t(index) < m_colors.size() ? m_colors[std::size_t(index)] : QColor();
    };
    if (const QColor foreground = color(chars.foreground); foreground.isValid())
        format.setForeground(foreground);
    if (const QColor background = color(chars.background); background.isValid())
        format.setBackground(background);
    return format;
}

QTextBlockFormat Reader::blockFormat(const ParaState& para)
{
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    format.setLeftMargin(twipsToPixelsF(para.leftIndent));
    format.setRightMargin(twipsToPixelsF(para.rightIndent));
    format.setTextIndent(twipsToPixelsF(para.firstIndent));
    format.setTopMargin(twipsToPixelsF(para.spaceBefore));
    format.setBottomMargin(twipsToPixelsF(para.spaceAfter));
    // A hanging first line has a tab stop at the indent, so "bullet, tab, text" lines
    // up the text of every line.
    if (para.firstIndent < 0)
        format.setTabPositions({ QTextOption::Tab(twipsToPixelsF(para.leftIndent), QTextOption::LeftTab) });
    return format;
}

// Where the document's outermost group opens, or -1 when it is not RTF.
qsizetype rtfStart(const QByteArray& bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[start]))
        ++start;
    return QByteArrayView(bytes).sliced(start).startsWith("{\\rtf") ? start : -1;
}

} // namespace

bool isRtf(const QByteArray& bytes)
{
    return rtfStart(bytes) >= 0;
}

void read(const QByteArray& bytes, QTextDocument& document, const QFont& defaultFont)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    document.setDefaultFont(defaultFont);
    if (const qsizetype start = rtfStart(bytes); start >= 0) {
        Reader(bytes, start, document).run();
    } else {
        // A text file's last line ends with a line break that opens no new line.
        QString text = decodeCp1251(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        if (text.endsWith(u'\n'))
            text.chop(1);
        document.setPlainText(text);
    }
    document.setUndoRedoEnabled(undo);
}

} // namespace rtf
