// The quiz game "Викторина": the splash window first, then the main window.

#include "app/GameIcon.h"
#include "app/GameState.h"
#include "app/MusicOption.h"
#include "app/frmLoad.h"
#include "platform/Fonts.h"
#include "platform/QtTranslation.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    // GStreamer plays the splash video and the music here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    installQtTranslation(app);
    QApplication::setWindowIcon(gameIcon());

    QCommandLineParser parser;
    addMusicOption(parser);
    parser.process(app);
    applyMusicOption(parser);

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 0;
    splash.show();
    return app.exec();
}
