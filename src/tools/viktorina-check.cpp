// viktorina-check [DATA-FOLDER]: checks the game's data folder (by default the one
// beside the program) and prints one line per fault, then a summary.

#include "check/DataChecker.h"
#include "formats/FileSizeSignal.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runDataChecker(QCoreApplication::arguments().mid(1), out, err);
}
