// The quiz game "Викторина": the splash window first, then the main window.

#include "app/GameIcon.h"
#include "app/GameLock.h"
#include "app/GameState.h"
#include "app/frmLoad.h"
#include "platform/Fonts.h"
#include "platform/Program.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    // GStreamer plays the splash video and the music here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    QApplication::setWindowIcon(gameIcon());

    // A second copy on the same data folder leaves every file as it is.
    QLockFile lock(gameLockPath());
    if (!lockDataFolder(lock)) {
        // The box is shown as well: many desktops keep a program from taking the focus.
        bringRunningGameForward();
        tellGameAlreadyRunning();
        return 0;
    }
    listenForLaterStarts(&app);

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 0;
    splash.show();
    return app.exec();
}
