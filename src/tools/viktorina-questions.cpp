// viktorina-questions export|import: moves the game's question bank into a CSV table for
// a spreadsheet and adds the questions of such a table back (see runQuestionsTool).
//
//   viktorina-questions [--data DATA-FOLDER] export [DATA-FOLDER] > bank.csv
//   viktorina-questions [--data DATA-FOLDER] import [--dry-run] TABLE.csv [DATA-FOLDER]

#include "bank/QuestionsTool.h"
#include "formats/FileSizeSignal.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // An import past the file-size limit fails as any failed write and takes its files back.
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runQuestionsTool(QCoreApplication::arguments().mid(1), out, err);
}
