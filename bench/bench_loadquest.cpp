// LoadQuest on one level folder. "count" prints the time of the first count of the
// folder's question files, the one LoadQuest makes when it first meets the folder;
// "first" the time of the whole first LoadQuest (count, question file, screen);
// "later" the median time of a LoadQuest after that, the count kept.
// Usage: bench_loadquest DATA-FOLDER count|first|later

#include "Bench.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/DataPaths.h"
#include "formats/QuestionBank.h"
#include "platform/Dialogs.h"
#include "platform/MciControl.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(2);
    if (arguments.size() != 3
        || (mode != QLatin1String("count") && mode != QLatin1String("first") && mode != QLatin1String("later"))) {
        std::fprintf(stderr, "usage: bench_loadquest DATA-FOLDER count|first|later\n");
        return 2;
    }
    MciControl::setPlaybackEnabled(false);
    setDataFolder(arguments[1]);
    int messages = 0;
    seams::setMsgBoxHook([&messages](const QString&, MsgButtons, MsgIcon, const QString&) {
        ++messages;
        return MsgResult::OK;
    });
    GameState state;
    frmMain main(state);

    QElapsedTimer timer;
    if (mode == QLatin1String("count")) {
        timer.start();
        main.File1.setPath(questionFolderPath(1));
        const double count = bench::elapsedMs(timer);
        if (main.File1.listCount() == 0)
            return 1;
        bench::printMs(count);
        return 0;
    }
    timer.start();
    main.LoadQuest(1);
    const double first = bench::elapsedMs(timer);
    QList<double> later;
    if (mode == QLatin1String("later")) {
        for (int i = 0; i < 51; ++i) {
            timer.restart();
            main.LoadQuest(1);
            later << bench::elapsedMs(timer);
        }
    }
    if (messages > 0 || main.Label1->text().isEmpty()) {
        std::fprintf(stderr, "bench_loadquest: the level did not load (%d messages)\n", messages);
        return 1;
    }
    bench::printMs(later.isEmpty() ? first : bench::median(later));
    return 0;
}
