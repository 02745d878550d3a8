// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history box reading an RTF document, and the documents it is measured on.
//   bench_rtf FILE               prints the milliseconds of loading FILE into the box
//   bench_rtf --text BYTES FILE  writes a history-like document of about BYTES bytes:
//                                paragraphs of Cyrillic text with bold, italic, sizes,
//                                colours and the two fonts of the bundled history
//   bench_rtf --fonts N FILE     writes a document whose font table names N families
//                                no system has, each used by one run of text

#include "Bench.h"
#include "platform/Fonts.h"
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>

namespace {

// "Вопрос и ответ" in windows-1251, as an RTF writer escapes it.
const QByteArray kCyrillic = "\\'c2\\'ee\\'ef\\'f0\\'ee\\'f1 \\'e8 \\'ee\\'f2\\'e2\\'e5\\'f2";

QByteArray historyLike(qint64 bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}{\\f1\\froman\\fcharset204 Times New Roman;}}\n"
                     "{\\colortbl;\\red24\\green48\\blue120;\\red176\\green112\\blue0;\\red0\\green112\\blue64;}\n"
                     "\\viewkind4\\uc1\n";
    for (int paragraph = 0; rtf.size() < bytes; ++paragraph) {
        rtf += paragraph % 10 == 0 ? "\\pard\\qc\\sa60\\b\\f0\\fs28\\cf1 " : "\\pard\\qj\\sa120\\f1\\fs22\\cf0 ";
        for (int sentence = 0; sentence < 8; ++sentence) {
            rtf += kCyrillic + ' ' + QByteArray::number(paragraph) + ". ";
            if (sentence % 3 == 1)
                rtf += "{\\i " + kCyrillic + "} ";
            if (sentence % 4 == 2)
                rtf += "\\cf2 " + kCyrillic + "\\cf0  \\u1105?\\u1078? ";
        }
        rtf += "\\b0\\par\n";
    }
    return rtf + "}\n";
}

QByteArray manyFonts(int fonts)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0\n{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}";
    for (int i = 1; i <= fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 Family " + QByteArray::number(i) + ";}\n";
    // Twenty runs a paragraph, each paragraph a group of its own, as a word processor
    // writes them: unrtf crashes on one group of tens of thousands of runs.
    rtf += "}\n\\pard{";
    for (int i = 1; i <= fonts; ++i) {
        rtf += "\\f" + QByteArray::number(i) + " \\'c2\\'ee " + QByteArray::number(i) + ' ';
        if (i % 20 == 0)
            rtf += "\\par}\n{";
    }
    return rtf + "\\par}}\n";
}

int write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--text"))
        return write(arguments[3], historyLike(arguments[2].toLongLong()));
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--fonts"))
        return write(arguments[3], manyFonts(arguments[2].toInt()));
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: bench_rtf FILE | --text BYTES FILE | --fonts N FILE\n");
        return 2;
    }
    installFontSubstitutes();
    // The history window's box: 7575 x 3015 twips, "MS Sans Serif" 12.
    RichTextBox box;
    box.setFont(gameFont(QStringLiteral("MS Sans Serif"), 12));
    box.resize(505, 201);
    // The game refuses a history.bt past its size bound as damaged; the documents measured
    // here are larger, so the box's reader is given the bytes itself, as LoadFile does.
    QFile file(arguments[1]);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QElapsedTimer timer;
    timer.start();
    rtf::read(file.readAll(), *box.document(), box.font());
    box.moveCursor(QTextCursor::Start);
    const double ms = bench::elapsedMs(timer);
    if (box.document()->isEmpty())
        return 1;
    bench::printMs(ms);
    return 0;
}
