// Any bytes as a question table: reading never crashes, records start on rising lines,
// the separator found splits the first record into no fewer fields than the other one,
// and a table read without error, written again with its separator, reads back the same
// cell for cell; checking its rows for an import never crashes and finds a fault or
// gives rows that make question files the game reads.

#include "FuzzSupport.h"

#include "bank/BankImport.h"
#include "bank/CsvReader.h"
#include "bank/CsvWriter.h"
#include "formats/TextFile.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzTarget(false, QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CsvTable table = readCsv(inputBytes(data, size));
    int previousLine = 0;
    for (const CsvRecord& record : table.records) {
        FUZZ_CHECK(record.line > previousLine);
        FUZZ_CHECK(!record.fields.isEmpty());
        previousLine = record.line;
    }
    if (table.error)
        FUZZ_CHECK(table.error->line > previousLine);

    const CsvTable byOther = readCsv(inputBytes(data, size), table.separator == u',' ? u';' : u',');
    if (!table.records.isEmpty() && !byOther.records.isEmpty())
        FUZZ_CHECK(table.records[0].fields.size() >= byOther.records[0].fields.size());

    if (!table.error) {
        // A byte-order mark in front, so a first field that starts with one keeps it.
        QByteArray written("\xEF\xBB\xBF");
        for (const CsvRecord& record : table.records)
            written += csvRecord(record.fields, table.separator).toUtf8();
        const CsvTable again = readCsv(written, table.separator);
        FUZZ_CHECK(!again.error);
        FUZZ_CHECK(again.records.size() == table.records.size());
        for (qsizetype i = 0; i < std::min(again.records.size(), table.records.size()); ++i)
            FUZZ_CHECK(again.records[i].fields == table.records[i].fields);
    }

    QList<DataProblem> problems;
    const QList<BankRow> rows = checkBankTable(table, QStringLiteral("bank.csv"), 16, problems);
    FUZZ_CHECK(problems.isEmpty() != rows.isEmpty());
    for (const BankRow& row : rows) {
        FUZZ_CHECK(row.question.level >= 1 && row.question.level < 16);
        FUZZ_CHECK(isCp1251Encodable(row.question.fileText()));
        FUZZ_CHECK(!row.question.fileText().contains(u'\0'));
        FUZZ_CHECK(std::find(row.question.answers.begin(), row.question.answers.end(), row.question.correct)
            != row.question.answers.end());
    }
    for (const DataProblem& problem : problems)
        FUZZ_CHECK(problem.line >= 0 && !problem.text.isEmpty());
    return 0;
}
