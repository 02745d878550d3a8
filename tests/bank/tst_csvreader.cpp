// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank/CsvReader.h"
#include "bank/CsvWriter.h"
#include "support/Fixture.h"

#include <QtTest>

// Reading CSV as spreadsheets write it, and writing it so they read it back.
class TestCsvReader : public QObject
{
    Q_OBJECT
private slots:
    void readsWhatSpreadsheetsWrite_data();
    void readsWhatSpreadsheetsWrite();
    void writtenRecordsReadBackCellForCell_data();
    void writtenRecordsReadBackCellForCell();
};

using Records = QList<QStringList>;
using Lines = QList<int>;

namespace {

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

} // namespace

void TestCsvReader::readsWhatSpreadsheetsWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Records>("records");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("errorLine"); // 0: no error
    QTest::addColumn<QString>("errorText");

    const QString comma = QStringLiteral(",");
    const QString semicolon = QStringLiteral(";");

    QTest::newRow("commas, CR LF") << utf8(QStringLiteral("Уровень,Вопрос\r\n1,Кто?\r\n")) << comma
                                   << Records { { QStringLiteral("Уровень"), QStringLiteral("Вопрос") },
                                          { QStringLiteral("1"), QStringLiteral("Кто?") } }
                                   << Lines { 1, 2 } << 0 << QString();
    QTest::newRow("semicolons found in the first record")
        << utf8(QStringLiteral("a;b;c\n1;2,5;3\n")) << semicolon
        << Records { { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") },
               { QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("3") } }
        << Lines { 1, 2 } << 0 << QString();
    QTest::newRow("more commas than semicolons")
        << utf8(QStringLiteral("a,b;c,d\n")) << comma
        << Records { { QStringLiteral("a"), QStringLiteral("b;c"), QStringLiteral("d") } } << Lines { 1 } << 0
        << QString();
    QTest::newRow("separators in quotes do not count")
        << utf8(QStringLiteral("\"a;b;c\",d\n")) << comma
        << Records { { QStringLiteral("a;b;c"), QStringLiteral("d") } } << Lines { 1 } << 0 << QString();
    QTest::newRow("semicolons, with commas in quoted fields")
        << utf8(QStringLiteral("\"Уровень, номер\";Вопрос\n\"1, 2\";\"Кто, где?\"\n")) << semicolon
        << Records { { QStringLiteral("Уровень, номер"), QStringLiteral("Вопрос") },
               { QStringLiteral("1, 2"), QStringLiteral("Кто, где?") } }
        << Lines { 1, 2 } << 0 << QString();
    QTest::newRow("doubled quotes in a quoted field")
        << utf8(QStringLiteral("\"Он сказал: \"\"да\"\"\",\"\"\"\"\n")) << comma
        << Records { { QStringLiteral("Он сказал: \"да\""), QStringLiteral("\"") } } << Lines { 1 } << 0 << QString();
    QTest::newRow("line break in a quoted field")
        << utf8(QStringLiteral("q,\"две\r\nстроки\"\r\nдальше,\"три\rстроки\nздесь\"\r\nконец\r\n")) << comma
        << Records { { QStringLiteral("q"), QStringLiteral("две\nстроки") },
               { QStringLiteral("дальше"), QStringLiteral("три\nстроки\nздесь") }, { QStringLiteral("конец") } }
        << Lines { 1, 3, 6 } << 0 << QString();
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + utf8(QStringLiteral("Уровень;Номер\n"))
                                     << semicolon << Records { { QStringLiteral("Уровень"), QStringLiteral("Номер") } }
                                     << Lines { 1 } << 0 << QString();
    QTest::newRow("no line end after the last record")
        << QByteArray("a,b\r\nc,d") << comma << Records { { "a", "b" }, { "c", "d" } } << Lines { 1, 2 } << 0
        << QString();
    QTest::newRow("empty fields and an empty line")
        << QByteArray(",,\n\n\"\",x\n") << comma << Records { { "", "", "" }, { "" }, { "", "x" } } << Lines { 1, 2, 3 }
        << 0 << QString();
    QTest::newRow("lone CR and LF line ends")
        << QByteArray("a\rb\nc\r\n") << comma << Records { { "a" }, { "b" }, { "c" } } << Lines { 1, 2, 3 } << 0
        << QString();
    QTest::newRow("quote inside an unquoted field")
        << utf8(QStringLiteral("5\" дюймов,x\n")) << comma << Records { { QStringLiteral("5\" дюймов"), "x" } }
        << Lines { 1 } << 0 << QString();
    QTest::newRow("blanks at the ends are kept") << QByteArray(" a , \" b \" \n") << comma
                                                 << Records { { " a ", " \" b \" " } } << Lines { 1 } << 0 << QString();
    QTest::newRow("empty file") << QByteArray() << comma << Records {} << Lines {} << 0 << QString();
    QTest::newRow("only a byte-order mark")
        << QByteArray("\xEF\xBB\xBF") << comma << Records {} << Lines {} << 0 << QString();
    // Found by the fuzz target: only the file's own mark is dropped, not one that a field
    // starts with.
    QTest::newRow("a field that starts with a byte-order mark, after the file's")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "a,b\r\n")
        << comma << Records { { QStringLiteral("\uFEFFa"), "b" } } << Lines { 1 } << 0 << QString();

    QTest::newRow("quote left open") << QByteArray("a,b\r\n\"open,\r\nstill\r\n") << comma << Records { { "a", "b" } }
                                     << Lines { 1 } << 2
                                     << QStringLiteral(
                                            "кавычка, которая открывает здесь поле, не закрыта до конца файла");
    QTest::newRow("text after a closing quote")
        << QByteArray("x,y\n\"a\"b,c\n") << comma << Records { { "x", "y" } } << Lines { 1 } << 2
        << QStringLiteral("после закрывающей кавычки поля идёт «b», а не разделитель «,»: кавычку внутри поля пишут "
                          "двумя кавычками");
    // Found by the fuzz target: the separator is the one the reader splits by, so a quote
    // that opens a field only after a comma decides it too.
    QTest::newRow("quote that opens a field only after a comma")
        << QByteArray("a,b,\"c\nd;e\";f;g;h\n") << comma << Records {} << Lines {} << 2
        << QStringLiteral("после закрывающей кавычки поля идёт «;», а не разделитель «,»: кавычку внутри поля пишут "
                          "двумя кавычками");
    QTest::newRow("text in the code page, not UTF-8")
        << QByteArray("a;b\r\n") + cp1251(QStringLiteral("Вопрос;Ответ")) << semicolon << Records {} << Lines {} << 2
        << QStringLiteral("текст не в кодировке UTF-8: сохраните таблицу как CSV в кодировке UTF-8");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                          "a\0,\0b\0",
        8) << comma << Records {}
                            << Lines {} << 1
                            << QStringLiteral(
                                   "текст не в кодировке UTF-8: сохраните таблицу как CSV в кодировке UTF-8");
}

void TestCsvReader::readsWhatSpreadsheetsWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(Records, records);
    QFETCH(Lines, lines);
    QFETCH(int, errorLine);
    QFETCH(QString, errorText);

    const CsvTable table = readCsv(bytes);
    Records read;
    Lines readLines;
    for (const CsvRecord& record : table.records) {
        read << record.fields;
        readLines << record.line;
    }
    QCOMPARE(read, records);
    QCOMPARE(readLines, lines);
    if (errorLine == 0) {
        QCOMPARE(QString(table.separator), separator);
        QVERIFY(!table.error);
    } else {
        QVERIFY(table.error);
        QCOMPARE(table.error->line, errorLine);
        QCOMPARE(table.error->text, errorText);
    }
}

void TestCsvReader::writtenRecordsReadBackCellForCell_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << QStringList { QStringLiteral("1"), QStringLiteral("Кто?") } << QStringLiteral(",")
                           << QStringLiteral("1,Кто?\r\n");
    QTest::newRow("both separators and quotes")
        << QStringList { QStringLiteral("a,b"), QStringLiteral("c;d"), QStringLiteral("«Он» сказал \"да\"") }
        << QStringLiteral(",") << QStringLiteral("\"a,b\",\"c;d\",\"«Он» сказал \"\"да\"\"\"\r\n");
    QTest::newRow("blanks at the ends") << QStringList { QStringLiteral(" Рим"), QStringLiteral("Рим "), QString() }
                                        << QStringLiteral(";") << QStringLiteral("\" Рим\";\"Рим \";\r\n");
    QTest::newRow("line break") << QStringList { QStringLiteral("две\nстроки"), QStringLiteral("x") }
                                << QStringLiteral(";") << QStringLiteral("\"две\nстроки\";x\r\n");
}

void TestCsvReader::writtenRecordsReadBackCellForCell()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, separator);
    QFETCH(QString, written);

    const QString record = csvRecord(fields, separator[0]);
    QCOMPARE(record, written);
    const CsvTable table = readCsv(record.toUtf8());
    QVERIFY(!table.error);
    QCOMPARE(table.records.size(), 1);
    QCOMPARE(table.records[0].fields, fields);
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
