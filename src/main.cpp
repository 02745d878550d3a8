// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz game "Викторина": the splash window first, then the main window.

#include "app/DataFolderStart.h"
#include "app/GameLock.h"
#include "app/GameScale.h"
#include "app/GameSetup.h"
#include "app/GameState.h"
#include "app/GameUsage.h"
#include "app/MusicOption.h"
#include "app/frmLoad.h"
#include "formats/CommandLine.h"
#include "formats/DataPaths.h"
#include "formats/FileSizeSignal.h"
#include "platform/Program.h"

#include <QApplication>
#include <QLockFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // A write past the file-size limit fails as any failed write, instead of ending the game.
    ignoreFileSizeSignal();
    // The command line is read before any window system is touched, so --help and a
    // wrong option work without a display.
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine commandLine = parseCommandLine(argumentList(argc, argv), gameUsage(), out, err);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    // Qt takes its scale factor from the environment when the application is made.
    applyGameScale(commandLine);
    prepareGameProcess();
    QApplication app(argc, argv);
    setUpGameApplication(app);
    // A data folder that cannot be played from is told, rather than opening empty windows.
    if (!openGameDataFolder(commandLine.dataFolder, err))
        return 2;
    applyMusicOption(commandLine.setOptions);

    // A second copy on the same data folder leaves every file as it is.
    QLockFile lock(gameLockPath());
    QString lockProblem;
    switch (takeDataFolder(lock, &lockProblem)) {
    case DataFolderLock::Held: break;
    case DataFolderLock::GameRunning:
        // The box is shown as well: many desktops keep a program from taking the focus.
        bringRunningGameForward();
        tellGameAlreadyRunning();
        return 0;
    case DataFolderLock::CannotTakeOver: tellLockInTheWay(lockProblem); return 1;
    }
    listenForLaterStarts(&app);

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 0;
    splash.show();
    return app.exec();
}
