// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvReader.h"

#include <QStringDecoder>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

/// The line (1 for the first) of the first byte that is not UTF-8, or 0 when all are.
/// Line ends are ASCII bytes, which UTF-8 never uses inside a character, so each line
/// can be tried on its own.
int firstLineNotUtf8(const QByteArray& bytes)
{
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder decodes only when its result becomes a string.
        const QString decoded = decoder.decode(QByteArrayView(bytes).sliced(start, end - start));
        if (decoder.hasError())
            return line;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
        ++line;
    }
    return 0;
}

/// Reads the records of decoded text, one character at a time.
class RecordParser
{
public:
    RecordParser(const QString& text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    /// The fields of the first record, as many as there are before a fault.
    qsizetype firstRecordFieldCount()
    {
        QStringList fields;
        parseRecord(fields);
        return fields.size();
    }

    void parse(CsvTable& table)
    {
        while (m_pos < m_text.size()) {
            CsvRecord record;
            record.line = m_line;
            if (!parseRecord(record.fields)) {
                table.error = m_error;
                return;
            }
            table.records.append(record);
        }
    }

private:
    bool atLineEnd() const { return m_pos >= m_text.size() || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'; }

    /// Steps over the line end at m_pos (CR LF, LF or CR), if any.
    void skipLineEnd()
    {
        if (m_pos >= m_text.size())
            return;
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    bool parseRecord(QStringList& fields)
    {
        for (;;) {
            QString field;
            if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                if (!parseQuoted(field))
                    return false;
            } else {
                // A quote inside a field that does not start with one is an ordinary
                // character: spreadsheets read it so.
                while (!atLineEnd() && m_text[m_pos] != m_separator)
                    field += m_text[m_pos++];
            }
            fields.append(field);
            if (atLineEnd()) {
                skipLineEnd();
                return true;
            }
            ++m_pos; // the separator
        }
    }

    bool parseQuoted(QString& field)
    {
        const int openedOn = m_line;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size()) {
                m_error
                    = { openedOn, QStringLiteral("кавычка, которая открывает здесь поле, не закрыта до конца файла") };
                return false;
            }
            const QChar c = m_text[m_pos];
            if (c == u'"') {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                    field += u'"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                if (atLineEnd() || m_text[m_pos] == m_separator)
                    return true;
                m_error = { m_line,
                    QStringLiteral("после закрывающей кавычки поля идёт «%1», а не разделитель «%2»: "
                                   "кавычку внутри поля пишут двумя кавычками")
                        .arg(m_text[m_pos])
                        .arg(m_separator) };
                return false;
            }
            if (c == u'\n' || c == u'\r') {
                skipLineEnd();
                field += u'\n';
                continue;
            }
            field += c;
            ++m_pos;
        }
    }

    const QString& m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
    CsvError m_error;
};

/// The text of CSV bytes without the byte-order mark, or nothing when they are not UTF-8
/// (the table then holds the error).
std::optional<QString> decodeTable(const QByteArray& bytes, CsvTable& table)
{
    const QByteArray body = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
    if (const int line = firstLineNotUtf8(body); line > 0) {
        table.error = CsvError { line,
            QStringLiteral("текст не в кодировке UTF-8: сохраните таблицу как CSV в "
                           "кодировке UTF-8") };
        return std::nullopt;
    }
    // One byte-order mark is the file's; one more after it is a character of the first
    // field and stays there, as the writer wrote it.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return QString(decoder.decode(body));
}

} // namespace

CsvTable readCsv(const QByteArray& bytes)
{
    CsvTable table;
    const std::optional<QString> text = decodeTable(bytes, table);
    if (!text)
        return table;
    // The header of a table names every column, so the separator that splits it into
    // more fields is the one the spreadsheet used.
    const qsizetype byCommas = RecordParser(*text, u',').firstRecordFieldCount();
    const qsizetype bySemicolons = RecordParser(*text, u';').firstRecordFieldCount();
    table.separator = bySemicolons > byCommas ? u';' : u',';
    RecordParser(*text, table.separator).parse(table);
    return table;
}

CsvTable readCsv(const QByteArray& bytes, QChar separator)
{
    CsvTable table;
    table.separator = separator;
    if (const std::optional<QString> text = decodeTable(bytes, table))
        RecordParser(*text, separator).parse(table);
    return table;
}
