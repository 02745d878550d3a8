// viktorina-questions export|import: moves the game's question bank into a CSV table for
// a spreadsheet and adds the questions of such a table back (see runQuestionsTool).
//
//   viktorina-questions [--data DATA-FOLDER] export [DATA-FOLDER] > bank.csv
//   viktorina-questions [--data DATA-FOLDER] import [--dry-run] TABLE.csv [DATA-FOLDER]

#include "bank/QuestionsTool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runQuestionsTool(QCoreApplication::arguments().mid(1), out, err);
}
