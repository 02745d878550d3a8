#include "MusicOption.h"

#include "MusicSwitch.h"

#include <QCommandLineParser>

namespace {

const QString kNoMusic = QStringLiteral("no-music");

} // namespace

void addMusicOption(QCommandLineParser& parser)
{
    parser.addOption(
        QCommandLineOption(kNoMusic, QStringLiteral("Start without music; the splash video plays muted.")));
}

void applyMusicOption(const QCommandLineParser& parser)
{
    if (parser.isSet(kNoMusic))
        MusicSwitch::setRunSilenced(true);
}
