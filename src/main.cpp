// The quiz game "Викторина": the splash window first, then the main window.

#include "app/GameIcon.h"
#include "app/GameState.h"
#include "app/frmLoad.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preloadFontConfiguration();
    // GStreamer plays the splash video and the music here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    QApplication::setWindowIcon(gameIcon());

    GameState state;
    frmLoad splash(state);
    if (!splash.Form_Load())
        return 0;
    splash.show();
    return app.exec();
}
