#pragma once

// The game's start as src/main.cpp makes it, for the benchmarks that run the game: the
// same set-up of the process and the application (prepareGameProcess before the
// application object, setUpGameApplication after), then the splash window. The data
// folder is the one a figure script prepared.

#include "BenchProbe.h"
#include "app/GameSetup.h"
#include "app/GameState.h"
#include "app/frmLoad.h"
#include "formats/AppDir.h"

namespace bench {

/// Sets the application up as the game does, shows the splash window over the data
/// folder of appDir and runs the program; returns its exit code.
inline int runGame(QApplication& app, const QString& appDir)
{
    setUpGameApplication(app);
    seams::setAppDir(appDir);

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 1;
    splash.show();
    return app.exec();
}

} // namespace bench
