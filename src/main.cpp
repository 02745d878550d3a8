// The quiz game "Викторина": the splash window first, then the main window.

#include "app/CommandLine.h"
#include "app/DataPaths.h"
#include "app/GameIcon.h"
#include "app/GameState.h"
#include "app/MusicOption.h"
#include "app/frmLoad.h"
#include "platform/Fonts.h"
#include "platform/QtTranslation.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // The command line is read before any window system is touched, so --help and a
    // wrong option work without a display.
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine commandLine = parseCommandLine(argumentList(argc, argv), gameUsage(), out, err);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    // GStreamer plays the splash video and the music here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    installQtTranslation(app);
    QApplication::setWindowIcon(gameIcon());
    chooseDataFolder(commandLine.dataFolder, DataFolderFill::FromInstalledCopy);
    applyMusicOption(commandLine.setOptions);

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 0;
    splash.show();
    return app.exec();
}
