// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Fonts.h"
#include "platform/RtfReader.h"
#include "support/Fixture.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

QFont boxFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    return font;
}

// The document's text with paragraphs as "\n"; line breaks stay U+2028 and
// non-breaking spaces U+00A0, so they can be told apart from paragraphs and spaces.
QString textOf(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The format of the first character of the first place where the fragment stands.
QTextCharFormat formatOf(const QTextDocument& document, const QString& fragment)
{
    const QTextCursor found = document.find(fragment, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return QTextCharFormat();
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

QByteArray nested(int depth, const QByteArray& inside)
{
    return QByteArray(depth, '{') + inside + QByteArray(depth, '}');
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentReadsToExactText_data();
    void documentReadsToExactText();
    void characterFormatsFollowControlWords_data();
    void characterFormatsFollowControlWords();
    void paragraphTakesAlignmentInForceAtItsEnd_data();
    void paragraphTakesAlignmentInForceAtItsEnd();
    void indentsAndTabStopsAreGivenInTwips();
    void familiesThisSystemLacksShareTheDefaultFace();
    void hundredThousandNestedGroupsReadQuickly();
    void documentWithoutRtfHeaderIsPlainCp1251Text_data();
    void documentWithoutRtfHeaderIsPlainCp1251Text();
    void readingReplacesEarlierContentAndSetsDefaultFont();
};

void TestRtfReader::initTestCase()
{
    // The faces the game maps the history document's families onto, as at its start.
    installFontSubstitutes();
}

void TestRtfReader::documentReadsToExactText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 one\\par two\\par}") << QStringLiteral("one\ntwo\n");
    QTest::newRow("line break and tab") << QByteArray("{\\rtf1 a\\line b\\tab c}") << QStringLiteral("a\u2028b\tc");
    QTest::newRow("line ends of the file are ignored")
        << QByteArray("{\\rtf1 on\r\ne\ntwo}") << QStringLiteral("onetwo");
    QTest::newRow("backslash before a line end is a paragraph")
        << QByteArray("{\\rtf1 a\\\r\nb}") << QStringLiteral("a\nb");
    QTest::newRow("one space ends a control word") << QByteArray("{\\rtf1\\b  bold\\b0 x}") << QStringLiteral(" boldx");
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{x\\}\\\\}") << QStringLiteral("{x}\\");
    QTest::newRow("special characters") << QByteArray(
        "{\\rtf1 a\\~b\\-c\\_d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
                                        << QStringLiteral(
                                               "a\u00A0b\u00ADc\u2011d\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
    QTest::newRow("cyrillic by hex in a fcharset 204 font") << QByteArray(
        "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\\f0 "
        "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2, \\'b8\\'e6}") << QStringLiteral("Привет, ёж");
    QTest::newRow("cyrillic by hex in the ansicpg1251 code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\'c4\\'e0 \\'ff}")
        << QStringLiteral("Да я");
    QTest::newRow("raw code page bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xc4\xe0}") << QStringLiteral("Да");
    QTest::newRow("each font decodes in its own charset") << QByteArray(
        "{\\rtf1{\\fonttbl{\\f0\\fcharset204 A;}{\\f1\\fcharset0 B;}{\\f2\\fcharset238 C;}"
        "{\\f3\\fcharset161 D;}{\\f4\\fcharset162 E;}}"
        "\\f0\\'e0\\f1\\'e0\\f2\\'e0\\f3\\'e0\\f4\\'fd}") << QStringLiteral("аàŕΰı");
    QTest::newRow("dos code page") << QByteArray("{\\rtf1\\ansi\\ansicpg866 \\'8f\\'e0}") << QStringLiteral("Пр");
    QTest::newRow("unknown code page reads as 1252")
        << QByteArray("{\\rtf1\\ansicpg99999 \\'e9}") << QStringLiteral("é");
    QTest::newRow("code page defaults to 1252") << QByteArray("{\\rtf1 caf\\'e9}") << QStringLiteral("café");
    QTest::newRow("unicode with one stand-in character")
        << QByteArray("{\\rtf1\\uc1\\u1055?\\u1088\\'f0\\u1080 ?!}") << QStringLiteral("При!");
    QTest::newRow("unicode with no stand-in") << QByteArray("{\\rtf1\\uc0\\u1055\\u1088 ok}") << QStringLiteral("Прok");
    QTest::newRow("unicode with two stand-in characters")
        << QByteArray("{\\rtf1\\uc2\\u1055\\'cf\\'cfx}") << QStringLiteral("Пx");
    QTest::newRow("stand-in count belongs to its group")
        << QByteArray("{\\rtf1\\uc1{\\uc0\\u1055}\\u1088?}") << QStringLiteral("Пр");
    QTest::newRow("a group ends the stand-in") << QByteArray("{\\rtf1\\uc3{\\u1055}ab}") << QStringLiteral("Пab");
    QTest::newRow("negative unicode numbers")
        << QByteArray("{\\rtf1\\u-1279?\\u-10179?\\u-8704?}") << QStringLiteral("ﬁ\U0001F600");
    QTest::newRow("ignorable destination")
        << QByteArray("{\\rtf1 a{\\*\\unknown hidden {deeper}}b}") << QStringLiteral("ab");
    QTest::newRow("picture with braces in its binary data")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin3 {}\\}b{\\pict 89504e47{\\*\\x}}c}") << QStringLiteral("abc");
    QTest::newRow("object, info, stylesheet, header, footer") << QByteArray(
        "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}"
        "{\\object{\\objdata 01}}body}") << QStringLiteral("body");
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt site}} and "
                      "{\\field{\\fldinst PAGE}{\\fldrslt 1}}}")
        << QStringLiteral("see site and 1");
    QTest::newRow("font and colour tables are not text")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\froman Times;\\f1 Arial;}{\\colortbl;\\red255\\green0\\blue0;}text}")
        << QStringLiteral("text");
    QTest::newRow("missing closing braces") << QByteArray("{\\rtf1 {\\b bold {\\i more") << QStringLiteral("bold more");
    QTest::newRow("closing braces too many") << QByteArray("{\\rtf1 a}}} b}") << QStringLiteral("a b");
    QTest::newRow("cut inside a hex escape") << QByteArray("{\\rtf1 ok\\'e") << QStringLiteral("ok");
    QTest::newRow("cut inside a control word") << QByteArray("{\\rtf1 ok\\pa") << QStringLiteral("ok");
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 ok\\") << QStringLiteral("ok");
    QTest::newRow("broken hex escape") << QByteArray("{\\rtf1 a\\'g1\\'4}") << QStringLiteral("ag1");
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999999 b"
                                                "\\u99999999999999999999 ?c\\uc99999999999999999999\\u1055 xyz}")
                                  << QStringLiteral("abcП");
    QTest::newRow("overlong control word")
        << (QByteArray("{\\rtf1 a\\") + QByteArray(100, 'x') + " b}") << QStringLiteral("ab");
    QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b\\'00c\\u0?d}", 21) << QStringLiteral("abcd");
    QTest::newRow("groups within the depth limit") << ("{\\rtf1 " + nested(900, "mid") + "}") << QStringLiteral("mid");
}

void TestRtfReader::documentReadsToExactText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    rtf::read(rtf, document, boxFont());
    QCOMPARE(textOf(document), text);
}

void TestRtfReader::characterFormatsFollowControlWords_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<qreal>("pointSize"); // 0: the default font's
    QTest::addColumn<QString>("family"); // empty: the default font's
    QTest::addColumn<QColor>("foreground"); // invalid: the automatic colour
    QTest::addColumn<QColor>("background");

    const QByteArray tables
        = "{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}{\\f1\\froman\\fcharset204 Times New Roman;}}"
          "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";
    const QByteArray styled = "{\\rtf1\\ansi\\deff0" + tables
        + "\\fs24 plain \\b bold \\b0 normal \\i italic\\i0  \\ul under\\ulnone  gone \\b\\i\\ul\\fs28 all\\plain  "
          "reset "
          "\\f1 times \\f0\\fs21 small \\cf1 red\\cf0  auto \\cb2 green\\cb0  \\highlight1 lit\\highlight0  "
          "{\\b\\cf1 inner {\\i\\b0 deep} back} outer \\'c6\\'e8\\'f0\\b \\'ed\\'fb\\'e9}";
    const qreal fs24 = 12;
    const QColor none;
    const QColor red(255, 0, 0);
    const QColor green(0, 128, 0);
    const QString arial = QStringLiteral("Arial");
    const auto row = [&](const char* fragment, bool bold, bool italic, bool underline, qreal size,
                         const QString& family, const QColor& foreground, const QColor& background) {
        QTest::newRow(fragment) << styled << QString::fromUtf8(fragment) << bold << italic << underline << size
                                << family << foreground << background;
    };
    row("plain", false, false, false, fs24, arial, none, none);
    row("bold", true, false, false, fs24, arial, none, none);
    row("normal", false, false, false, fs24, arial, none, none);
    row("italic", false, true, false, fs24, arial, none, none);
    row("under", false, false, true, fs24, arial, none, none);
    row("gone", false, false, false, fs24, arial, none, none);
    row("all", true, true, true, 14, arial, none, none);
    row("reset", false, false, false, 0, arial, none, none);
    row("times", false, false, false, 0, QStringLiteral("Times New Roman"), none, none);
    row("small", false, false, false, 10.5, arial, none, none);
    row("red", false, false, false, 10.5, arial, red, none);
    row("auto", false, false, false, 10.5, arial, none, none);
    row("green", false, false, false, 10.5, arial, none, green);
    row("lit", false, false, false, 10.5, arial, none, red);
    row("inner", true, false, false, 10.5, arial, red, none);
    row("deep", false, true, false, 10.5, arial, red, none);
    row("back", true, false, false, 10.5, arial, red, none);
    row("outer", false, false, false, 10.5, arial, none, none);
    row("Жир", false, false, false, 10.5, arial, none, none);
    row("ный", true, false, false, 10.5, arial, none, none);

    QTest::newRow("no font table: the default font") << QByteArray("{\\rtf1\\b x}") << QStringLiteral("x") << true
                                                     << false << false << qreal(0) << QString() << none << none;
    QTest::newRow("colour past the table: automatic")
        << QByteArray("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf7 x}") << QStringLiteral("x") << false << false
        << false << qreal(0) << QString() << none << none;
    QTest::newRow("first colour table entry given")
        << QByteArray("{\\rtf1{\\colortbl\\red0\\green0\\blue255;}\\cf0 x}") << QStringLiteral("x") << false << false
        << false << qreal(0) << QString() << QColor(0, 0, 255) << none;
    QTest::newRow("font entry without semicolon")
        << QByteArray("{\\rtf1{\\fonttbl{\\f3 Courier New}}\\f3 x}") << QStringLiteral("x") << false << false << false
        << qreal(0) << QStringLiteral("Courier New") << none << none;
    QTest::newRow("family this system lacks: the default face")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset204 Nowhere Sans;}{\\f1 Liberation Mono;}}\\f1 mono \\f0\\b x}")
        << QStringLiteral("x") << true << false << false << qreal(0) << QString() << none << none;
    QTest::newRow("installed family named in other letter case")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 LIBERATION MONO;}}\\f0 x}") << QStringLiteral("x") << false << false
        << false << qreal(0) << QStringLiteral("LIBERATION MONO") << none << none;
}

void TestRtfReader::characterFormatsFollowControlWords()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, fragment);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(qreal, pointSize);
    QFETCH(QString, family);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);

    QTextDocument document;
    rtf::read(rtf, document, boxFont());
    QVERIFY2(document.toPlainText().contains(fragment), qPrintable(document.toPlainText()));
    const QTextCharFormat format = formatOf(document, fragment);
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    QCOMPARE(format.fontItalic(), italic);
    QCOMPARE(format.fontUnderline(), underline);
    QCOMPARE(format.fontPointSize(), pointSize);
    QCOMPARE(format.fontFamilies().toStringList().value(0), family);
    QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), foreground.isValid());
    if (foreground.isValid())
        QCOMPARE(format.foreground().color(), foreground);
    QCOMPARE(format.hasProperty(QTextFormat::BackgroundBrush), background.isValid());
    if (background.isValid())
        QCOMPARE(format.background().color(), background);
}

void TestRtfReader::paragraphTakesAlignmentInForceAtItsEnd_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("alignments");

    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    const int right = Qt::AlignRight;
    const int justify = Qt::AlignJustify;
    QTest::newRow("each alignment, pard resets")
        << QByteArray("{\\rtf1\\pard\\qc Title\\par\\pard Body\\par\\qr Right\\par\\qj Just\\par\\ql Left}")
        << QStringLiteral("Title\nBody\nRight\nJust\nLeft") << QList<int> { centre, left, right, justify, left };
    QTest::newRow("alignment set inside a group")
        << QByteArray("{\\rtf1{\\qc A\\par}B\\par}") << QStringLiteral("A\nB\n") << QList<int> { centre, left, left };
    QTest::newRow("last paragraph without par")
        << QByteArray("{\\rtf1{\\qr A}}") << QStringLiteral("A") << QList<int> { right };
    QTest::newRow("line break stays in its paragraph")
        << QByteArray("{\\rtf1\\qc a\\line b\\par c}") << QStringLiteral("a\u2028b\nc")
        << QList<int> { centre, centre };
}

void TestRtfReader::paragraphTakesAlignmentInForceAtItsEnd()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QList<int>, alignments);

    QTextDocument document;
    rtf::read(rtf, document, boxFont());
    QCOMPARE(textOf(document), text);
    QCOMPARE(document.blockCount(), alignments.size());
    for (int i = 0; i < alignments.size(); ++i)
        QCOMPARE(int(document.findBlockByNumber(i).blockFormat().alignment()), alignments[i]);
}

void TestRtfReader::indentsAndTabStopsAreGivenInTwips()
{
    QTextDocument document;
    rtf::read(
        "{\\rtf1\\deftab360\\li720\\ri360\\fi-360\\sb150\\sa300 \\bullet\\tab a\\par\\pard b}", document, boxFont());
    QCOMPARE(document.defaultTextOption().tabStopDistance(), 24.0);
    const QTextBlockFormat hanging = document.firstBlock().blockFormat();
    QCOMPARE(hanging.leftMargin(), 48.0);
    QCOMPARE(hanging.rightMargin(), 24.0);
    QCOMPARE(hanging.textIndent(), -24.0);
    QCOMPARE(hanging.topMargin(), 10.0);
    QCOMPARE(hanging.bottomMargin(), 20.0);
    // The tab after the bullet of a hanging line goes to the indent.
    QCOMPARE(hanging.tabPositions().size(), 1);
    QCOMPARE(hanging.tabPositions().value(0).position, 48.0);
    const QTextBlockFormat reset = document.lastBlock().blockFormat();
    QCOMPARE(reset.leftMargin(), 0.0);
    QCOMPARE(reset.textIndent(), 0.0);
    QVERIFY(reset.tabPositions().isEmpty());

    rtf::read("{\\rtf1 a\\tab b}", document, boxFont());
    QCOMPARE(document.defaultTextOption().tabStopDistance(), 48.0);
}

void TestRtfReader::familiesThisSystemLacksShareTheDefaultFace()
{
    // A font table of thousands of names no system has, each used once, with one family
    // the game shows in between: the text keeps every character, each font's character
    // set still decodes its text, and only two faces are left in the document.
    constexpr int kFonts = 5000;
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}";
    for (int i = 1; i <= kFonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fcharset204 Nowhere " + QByteArray::number(i) + ";}";
    rtf += "}";
    QString expected;
    for (int i = 1; i <= kFonts; ++i) {
        rtf += "\\f" + QByteArray::number(i) + " \\'cf" + QByteArray::number(i) + (i % 1000 == 0 ? "\\f0 a" : "");
        expected += QStringLiteral("П") + QString::number(i) + (i % 1000 == 0 ? QStringLiteral("a") : QString());
    }
    rtf += "}";

    QTextDocument document;
    rtf::read(rtf, document, boxFont());
    QCOMPARE(textOf(document), expected);
    QSet<QString> families;
    int runs = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            families.insert(fragment.fragment().charFormat().fontFamilies().toStringList().value(0));
            ++runs;
        }
    }
    QCOMPARE(families, (QSet<QString>{QString(), QStringLiteral("Arial")}));
    QCOMPARE(runs, 10); // the default face and Arial by turns: the runs between merge
    QVERIFY2(document.allFormats().size() < 10, qPrintable(QString::number(document.allFormats().size())));
}

void TestRtfReader::hundredThousandNestedGroupsReadQuickly()
{
    // Groups past the depth limit are left out whole: the text around them stays and
    // the formatting inside them does not leak out.
    const QByteArray closed = "{\\rtf1 start" + nested(100000, "\\b deep") + " end}";
    const QByteArray open = "{\\rtf1 start" + QByteArray(100000, '{') + "\\b deep";
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    rtf::read(closed, document, boxFont());
    QCOMPARE(textOf(document), QStringLiteral("start end"));
    QCOMPARE(formatOf(document, QStringLiteral("end")).fontWeight(), int(QFont::Normal));
    rtf::read(open, document, boxFont());
    QCOMPARE(textOf(document), QStringLiteral("start"));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void TestRtfReader::documentWithoutRtfHeaderIsPlainCp1251Text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("cp1251 lines with each line end")
        << cp1251(QStringLiteral("Первая\r\nвторая\nтретья\rчетвёртая {\\b не RTF}\r\n"))
        << QStringLiteral("Первая\nвторая\nтретья\nчетвёртая {\\b не RTF}");
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("rtf header not at the start") << QByteArray("x{\\rtf1 a}") << QStringLiteral("x{\\rtf1 a}");
    QTest::newRow("blanks before the rtf header are allowed") << QByteArray(" \r\n\t{\\rtf1 a}") << QStringLiteral("a");
}

void TestRtfReader::documentWithoutRtfHeaderIsPlainCp1251Text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTextDocument document;
    rtf::read(bytes, document, boxFont());
    QCOMPARE(document.toPlainText(), text);
}

void TestRtfReader::readingReplacesEarlierContentAndSetsDefaultFont()
{
    QTextDocument document;
    rtf::read("{\\rtf1\\qc\\b first\\par second}", document, boxFont());
    QFont other(QStringLiteral("DejaVu Serif"));
    other.setPointSizeF(9);
    rtf::read("{\\rtf1 third}", document, other);
    QCOMPARE(textOf(document), QStringLiteral("third"));
    QCOMPARE(document.blockCount(), 1);
    QCOMPARE(int(document.firstBlock().blockFormat().alignment()), int(Qt::AlignLeft));
    QCOMPARE(formatOf(document, QStringLiteral("third")).fontWeight(), int(QFont::Normal));
    QCOMPARE(document.defaultFont(), other);
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
