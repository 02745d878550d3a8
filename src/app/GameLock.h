#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QLockFile;
class QObject;
class QWidget;

// The game runs once per data folder: two copies would each keep their own player list
// and best results in memory, and the last one to save would wipe out what the other
// wrote. The first copy holds a lock file in the data folder while it runs.

/// The lock file of the data folder.
QString gameLockPath();

/// How taking the data folder went.
enum class DataFolderLock {
    Held, ///< this copy holds the folder (or the folder cannot hold a lock: read-only)
    GameRunning, ///< another running copy of the game holds it
    CannotTakeOver ///< a lock with no live owner is in the way and cannot be removed
};

/// Takes the data folder for this run of the game and holds it while lock lives. A lock
/// whose owner is gone (a crash, a kill, a power cut before the lock was written, another
/// user's copy on a shared folder) is taken over when the folder lets this user remove it.
/// problem, when given, gets the text that tells the player why the folder cannot be
/// taken (CannotTakeOver), naming the file.
DataFolderLock takeDataFolder(QLockFile& lock, QString* problem = nullptr);

/// Takes the data folder as takeDataFolder does. Returns false when it is not held because
/// of a lock: another running copy holds it, or a lock that cannot be removed is in the way.
/// A folder where no lock file can be made (read-only) is not held, and the game runs: it
/// cannot write there either.
bool lockDataFolder(QLockFile& lock);

/// Tells the player, in a short box, that the game is already running on this data
/// folder.
void tellGameAlreadyRunning();

/// Tells the player, in a box, why the data folder cannot be taken (the text that
/// takeDataFolder gave).
void tellLockInTheWay(const QString& problem);

/// The folder the running copy's socket lives in: $XDG_RUNTIME_DIR when it is set (and
/// only when it is this user's alone), else a folder of this user's own in the temporary
/// folder. Empty when neither can be used safely.
QString gameSocketFolder();

/// In the copy that holds the data folder: answers a later start on the same folder by
/// bringing the game's window forward, as far as the desktop allows a program to.
void listenForLaterStarts(QObject* parent);

/// In a later start: asks the running copy to bring its window forward, passing on the
/// activation token the desktop gave this start (XDG_ACTIVATION_TOKEN under Wayland, the
/// startup id DESKTOP_STARTUP_ID under X11). Returns whether the running copy got the
/// request.
bool bringRunningGameForward();

/// Brings window forward with the token a later start passed on: raises it and asks the
/// window system to activate it. Under Wayland the token is what lets the compositor
/// agree; under X11 a startup id's time goes with the _NET_ACTIVE_WINDOW request.
void bringWindowForward(QWidget& window, const QByteArray& token);

namespace seams {

using BringForwardHook = std::function<void(QWidget& window, const QByteArray& token)>;

/// Replaces bringWindowForward in the running copy; an empty function restores it.
void setBringForwardHook(BringForwardHook hook);

} // namespace seams
