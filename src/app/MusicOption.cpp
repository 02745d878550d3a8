#include "MusicOption.h"

#include "MusicSwitch.h"

#include <QCommandLineParser>

namespace {

const QString kNoMusic = QStringLiteral("no-music");

} // namespace

void addMusicOption(QCommandLineParser& parser)
{
    parser.addOption(
        QCommandLineOption(kNoMusic, QStringLiteral("Начать без музыки; заставка идёт без звука.")));
}

void applyMusicOption(const QCommandLineParser& parser)
{
    if (parser.isSet(kNoMusic))
        MusicSwitch::setRunSilenced(true);
}
