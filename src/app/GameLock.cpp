#include "GameLock.h"

#include "DataPaths.h"
#include "platform/Dialogs.h"

#include <QLockFile>

QString gameLockPath()
{
    return dataPath(QStringLiteral("viktorina.lock"));
}

bool lockDataFolder(QLockFile& lock)
{
    // A game runs for hours: its lock never goes stale by age, only when the copy that
    // made it is gone.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    return lock.error() != QLockFile::LockFailedError;
}

void tellGameAlreadyRunning()
{
    MsgBox(QStringLiteral("Игра уже запущена!"), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Упс..."));
}
