#pragma once

// The game's start as src/main.cpp makes it, for the benchmarks that run the game: the
// same media backend, style, fonts and icon, then the splash window. The data folder is
// the one a figure script prepared.

#include "BenchProbe.h"
#include "app/GameIcon.h"
#include "app/GameState.h"
#include "app/frmLoad.h"
#include "platform/AppDir.h"
#include "platform/Fonts.h"
#include "platform/Program.h"

namespace bench {

/// Does what the game does before its application object exists.
inline void prepareGameProcess()
{
    preloadFontConfiguration();
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

/// Styles the application as the game does, shows the splash window over the data folder
/// of appDir and runs the program; returns its exit code.
inline int runGame(QApplication& app, const QString& appDir)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    limitPictureCache();
    installFontSubstitutes();
    useGameFaceByDefault();
    QApplication::setWindowIcon(gameIcon());
    seams::setAppDir(appDir);

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 1;
    splash.show();
    return app.exec();
}

} // namespace bench
