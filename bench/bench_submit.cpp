// One answer submitted until the next question is painted: the main window shown, the
// answer judged and written to the protocol, the next level's question loaded and the
// window repainted. Plays GAMES games through the bank of the data folder (levels 1 to
// 15) and prints the median time of an answer in the games after the first, once every
// level folder has been counted.
// Usage: bench_submit DATA-FOLDER [GAMES]

#include "Bench.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/MciControl.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_submit DATA-FOLDER [GAMES]\n");
        return 2;
    }
    const int games = arguments.size() > 2 ? std::max(2, arguments[2].toInt()) : 4;
    MciControl::setPlaybackEnabled(false);
    setDataFolder(arguments[1]);
    int errors = 0;
    // "Начать игру заново?" is answered yes; any other message is a fault of the bank.
    seams::setMsgBoxHook([&errors](const QString&, MsgButtons buttons, MsgIcon, const QString&) {
        if (buttons == MsgButtons::YesNo)
            return MsgResult::Yes;
        ++errors;
        return MsgResult::OK;
    });
    // The game's end asks for a name and shows the best results; neither is timed.
    seams::setInputBoxHook([](const QString&, const QString&, const QString&) { return QStringLiteral("Bench"); });
    seams::setShowModalHook([](QDialog&) {});
    GameState state;
    state.QuestLimit = 16;
    state.QuestNumb = 1;
    frmMain main(state);
    main.LoadQuest(1);
    main.show();
    QCoreApplication::processEvents();
    main.repaint();

    QList<double> answers;
    QElapsedTimer timer;
    for (int game = 0; game < games; ++game) {
        if (game > 0)
            main.Command6->click();
        // The last answer ends the game instead of loading a question: it is not timed.
        for (int level = 1; level < state.QuestLimit; ++level) {
            timer.restart();
            main.Command1->click();
            main.repaint();
            if (game > 0 && level < state.QuestLimit - 1)
                answers << bench::elapsedMs(timer);
        }
    }
    if (errors > 0) {
        std::fprintf(stderr, "bench_submit: %d messages\n", errors);
        return 1;
    }
    bench::printMs(bench::median(answers));
    return 0;
}
