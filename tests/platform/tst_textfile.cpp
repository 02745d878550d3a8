// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/FileErrors.h"
#include "formats/TextFile.h"
#include "support/Fixture.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void linesEndAtCrLfLoneLfAndLoneCr();
    void readingPastTheLastLineFails();
    void failuresTellTheLineTheyAreAt();
    void openingTellsMissingFileFromMissingFolder();
    void int16IsParsedStrictly_data();
    void int16IsParsedStrictly();
    void singleIsParsedStrictly_data();
    void singleIsParsedStrictly();
    void singleIsWrittenWithoutNeedlessDecimals_data();
    void singleIsWrittenWithoutNeedlessDecimals();
    void replacingNeedsTheFileAndKeepsItWholeOnRefusal();
    void appendingCreatesTheFileAndAddsAtItsEnd();
    void cyrillicRoundTripsThroughTheCodePage();
    void everyByteReadsAsTheSystemConverterReadsIt();
    void textIsWrittenAsTheSystemConverterWritesIt_data();
    void textIsWrittenAsTheSystemConverterWritesIt();
};

void TestTextFile::linesEndAtCrLfLoneLfAndLoneCr()
{
    Fixture fx;
    fx.writeBytes(QStringLiteral("t.bt"), cp1251(QStringLiteral("один\r\nдва\nтри\r\r\nпять")));
    TextFileReader reader(fx.path(QStringLiteral("t.bt")));
    QStringList lines;
    QList<bool> ended;
    while (!reader.atEnd()) {
        lines << reader.readLine();
        ended << reader.lastLineEnded();
    }
    QCOMPARE(lines, (QStringList{QStringLiteral("один"), QStringLiteral("два"), QStringLiteral("три"), QString(),
                                 QStringLiteral("пять")}));
    QCOMPARE(ended, (QList<bool>{true, true, true, true, false}));
}

void TestTextFile::readingPastTheLastLineFails()
{
    Fixture fx;
    fx.writeBytes(QStringLiteral("t.bt"), "a\r\n");
    TextFileReader reader(fx.path(QStringLiteral("t.bt")));
    QCOMPARE(reader.readLine(), QStringLiteral("a"));
    QVERIFY(reader.atEnd());
    QVERIFY_THROWS_EXCEPTION(FileError, reader.readLine());

    fx.writeBytes(QStringLiteral("empty.bt"), "");
    TextFileReader empty(fx.path(QStringLiteral("empty.bt")));
    QVERIFY_THROWS_EXCEPTION(FileError, empty.readLine());
}

void TestTextFile::failuresTellTheLineTheyAreAt()
{
    Fixture fx;
    fx.writeText(QStringLiteral("t.bt"), QStringLiteral("заголовок\r\n12\r\nдвенадцать\r\n"));
    TextFileReader reader(fx.path(QStringLiteral("t.bt")));
    QCOMPARE(reader.lineNumber(), 0);
    reader.skipLine();
    QCOMPARE(reader.readInt16(), 12);
    QCOMPARE(reader.lineNumber(), 2);
    try {
        reader.readInt16();
        QFAIL("a line without a number was read as one");
    } catch (const FileError& failure) {
        QCOMPARE(failure.line(), 3);
    }
    try {
        reader.readLine();
        QFAIL("a line past the end was read");
    } catch (const FileError& failure) {
        QCOMPARE(failure.line(), 4);
    }
    QCOMPARE(reader.lineNumber(), 3);
}

void TestTextFile::openingTellsMissingFileFromMissingFolder()
{
    Fixture fx;
    fx.makeFolder(QStringLiteral("top"));
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, TextFileReader(fx.path(QStringLiteral("top/best.bt"))));
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, TextFileReader(fx.path(QStringLiteral("nowhere/best.bt"))));
    // A folder where a file should be is neither missing file nor missing folder.
    fx.makeFolder(QStringLiteral("top/dir.bt"));
    try {
        TextFileReader reader(fx.path(QStringLiteral("top/dir.bt")));
        QFAIL("a folder was read as a file");
    } catch (const FileNotFoundError&) {
        QFAIL("a folder was taken for a missing file");
    } catch (const FolderNotFoundError&) {
        QFAIL("a folder was taken for a missing folder");
    } catch (const FileError&) {
    }
}

void TestTextFile::int16IsParsedStrictly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "16" << true << 16;
    QTest::newRow("blanks around") << "  42 " << true << 42;
    QTest::newRow("minus") << "-1" << true << -1;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("largest") << "32767" << true << 32767;
    QTest::newRow("smallest") << "-32768" << true << -32768;
    QTest::newRow("too large") << "32768" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("decimal") << "1.5" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
}

void TestTextFile::int16IsParsedStrictly()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid)
        QCOMPARE(parseInt16(text), value);
    else
        QVERIFY_THROWS_EXCEPTION(FileError, parseInt16(text));
}

void TestTextFile::singleIsParsedStrictly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<float>("value");
    QTest::newRow("whole") << "2880" << true << 2880.0f;
    QTest::newRow("fraction") << "1500.5" << true << 1500.5f;
    QTest::newRow("negative") << "-450" << true << -450.0f;
    QTest::newRow("blanks") << " 900 " << true << 900.0f;
    QTest::newRow("empty") << "" << false << 0.0f;
    QTest::newRow("words") << "left" << false << 0.0f;
    QTest::newRow("exponent") << "1e40" << false << 0.0f;
    QTest::newRow("point only") << "." << false << 0.0f;
}

void TestTextFile::singleIsParsedStrictly()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(float, value);
    if (valid)
        QCOMPARE(parseSingle(text), value);
    else
        QVERIFY_THROWS_EXCEPTION(FileError, parseSingle(text));
}

void TestTextFile::singleIsWrittenWithoutNeedlessDecimals_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 2880.0f << "2880";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative") << -1500.0f << "-1500";
    QTest::newRow("fraction") << 1500.5f << "1500.5";
}

void TestTextFile::singleIsWrittenWithoutNeedlessDecimals()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(singleToText(value), text);
}

void TestTextFile::replacingNeedsTheFileAndKeepsItWholeOnRefusal()
{
    Fixture fx;
    fx.makeFolder(QStringLiteral("top"));
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, writeTextFile(fx.path(QStringLiteral("top/best.bt")),
                                                               QStringLiteral("0\r\n"), WriteMode::ReplaceExisting));
    QVERIFY(!fx.exists(QStringLiteral("top/best.bt")));
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, writeTextFile(fx.path(QStringLiteral("save/save.bt")),
                                                                 QStringLiteral("x"), WriteMode::ReplaceExisting));
    QVERIFY(!fx.exists(QStringLiteral("save")));

    fx.writeBytes(QStringLiteral("top/best.bt"), "1\r\nold\r\n");
    writeTextFile(fx.path(QStringLiteral("top/best.bt")), QStringLiteral("1\r\nновый\r\n"), WriteMode::ReplaceExisting);
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), cp1251(QStringLiteral("1\r\nновый\r\n")));

    // A character the code page cannot hold is refused before anything is written.
    QVERIFY_THROWS_EXCEPTION(FileError, writeTextFile(fx.path(QStringLiteral("top/best.bt")),
                                                       QStringLiteral("1\r\n日本\r\n"), WriteMode::ReplaceExisting));
    QCOMPARE(fx.bytes(QStringLiteral("top/best.bt")), cp1251(QStringLiteral("1\r\nновый\r\n")));
}

void TestTextFile::appendingCreatesTheFileAndAddsAtItsEnd()
{
    Fixture fx;
    fx.makeFolder(QStringLiteral("system"));
    const QString protocol = fx.path(QStringLiteral("system/protocol.bt"));
    writeTextFile(protocol, QStringLiteral("\r\nа\r\nб"), WriteMode::Append);
    writeTextFile(protocol, QStringLiteral("\r\nв\r\nг"), WriteMode::Append);
    QCOMPARE(fx.bytes(QStringLiteral("system/protocol.bt")), cp1251(QStringLiteral("\r\nа\r\nб\r\nв\r\nг")));
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, writeTextFile(fx.path(QStringLiteral("gone/protocol.bt")),
                                                                 QStringLiteral("x"), WriteMode::Append));
}

void TestTextFile::cyrillicRoundTripsThroughTheCodePage()
{
    const QString text = QStringLiteral("Ёлка, ёж, «кавычки» — тире №5");
    bool ok = false;
    const QByteArray bytes = encodeCp1251(text, &ok);
    QVERIFY(ok);
    QCOMPARE(bytes.size(), text.size());
    QCOMPARE(static_cast<unsigned char>(bytes[0]), 0xA8); // Ё
    QCOMPARE(decodeCp1251(bytes), text);
    QVERIFY(!isCp1251Encodable(QStringLiteral("中")));
    QVERIFY(!isCp1251Encodable(QStringLiteral("😀")));
}

void TestTextFile::everyByteReadsAsTheSystemConverterReadsIt()
{
    // Files written by the game's earlier versions and by question authors' editors were
    // read through Qt's (ICU's) converter: the game's own table reads each byte the same,
    // 0x98 included, and writes it back the same.
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(static_cast<char>(byte));
    QStringDecoder system("windows-1251");
    const QString expected = system.decode(every);
    QVERIFY(!system.hasError());
    QCOMPARE(decodeCp1251(every), expected);
    bool ok = false;
    QCOMPARE(encodeCp1251(expected, &ok), every);
    QVERIFY(ok);
}

void TestTextFile::textIsWrittenAsTheSystemConverterWritesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encodable");
    QTest::newRow("Russian with typography") << QStringLiteral("«Ёж» — №5, 10 €… ‘да’ ™") << true;
    QTest::newRow("Ukrainian and Serbian letters") << QStringLiteral("Ґґ Єє Її Іі Ђђ Љљ Њњ Ћћ Џџ Ўў") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("a letter outside the code page") << QStringLiteral("Zoë и Łódź") << false;
    QTest::newRow("Chinese") << QStringLiteral("a中b") << false;
    QTest::newRow("a pair of surrogates, one character") << QStringLiteral("x😀y") << false;
    QTest::newRow("a high surrogate alone") << QString(QChar(0xD800)) + u'z' << false;
    QTest::newRow("a low surrogate alone") << u'z' + QString(QChar(0xDC00)) << false;
}

void TestTextFile::textIsWrittenAsTheSystemConverterWritesIt()
{
    QFETCH(QString, text);
    QFETCH(bool, encodable);
    QStringEncoder system("windows-1251", QStringConverter::Flag::Stateless);
    const QByteArray expected = system.encode(text);
    QCOMPARE(system.hasError(), !encodable);
    bool ok = !encodable;
    QCOMPARE(encodeCp1251(text, &ok), expected);
    QCOMPARE(ok, encodable);
    QCOMPARE(isCp1251Encodable(text), encodable);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
