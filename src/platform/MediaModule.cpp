#include "MediaModule.h"

#include "SoundMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

// Qt Multimedia brings Qt Network, the sound server's client and some twenty-five libraries
// in all; linked into the program they would be loaded before main(), although nothing plays
// before the login window. The media code is therefore a module of its own, opened when the
// first file is played.

namespace {

QString g_moduleFolder;
bool g_looked = false;
MediaPlayFunction g_play = nullptr;

// Where the module may lie, from the program's folder: beside the program, where the build
// and a portable copy have it, then in the install's library folder.
QStringList moduleCandidates(const QString& programFolder)
{
    const QDir folder(programFolder);
    return { folder.filePath(QStringLiteral(VIKTORINA_MEDIA_MODULE)),
        QDir::cleanPath(folder.filePath(QStringLiteral(VIKTORINA_INSTALLED_MEDIA "/" VIKTORINA_MEDIA_MODULE))) };
}

MediaPlayFunction openModule()
{
    const QString programFolder = g_moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_moduleFolder;
    QStringList tried;
    for (const QString& candidate : moduleCandidates(programFolder)) {
        // Only an existing file is given to the loader: a bare name would send it searching
        // the library path, which is not where the program's module lies.
        if (!QFileInfo(candidate).isFile()) {
            tried << candidate;
            continue;
        }
        QLibrary module(candidate);
        if (auto play = reinterpret_cast<MediaPlayFunction>(module.resolve(kMediaPlaySymbol)))
            return play; // the module stays loaded: the objects it made are its classes
        tried << module.errorString();
    }
    qWarning("viktorina: no media module, the game plays no sound or video (%s)",
        qPrintable(tried.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace

MediaPlayFunction mediaModulePlay()
{
    if (!g_looked) {
        g_looked = true;
        // Without a sound server Qt Multimedia says so at every file played.
        filterSoundServerMessages();
        g_play = openModule();
    }
    return g_play;
}

namespace seams {

void setMediaModuleFolder(const QString& folder)
{
    g_moduleFolder = folder;
    g_looked = false;
    g_play = nullptr;
}

} // namespace seams
