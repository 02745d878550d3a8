#include "GameLock.h"

#include "formats/DataPaths.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QWidget>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One name per data folder, so copies on other folders do not meet.
QString serverName()
{
    const QByteArray folder = QFileInfo(dataFolder()).absoluteFilePath().toUtf8();
    return QStringLiteral("viktorina-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
}

// The local socket the running copy listens on, in the temporary folder. A plain socket
// rather than Qt's local server: Qt Network would bring nine libraries (Kerberos and
// proxy lookup among them) into every start for this one request. False when the path
// does not fit a socket address.
bool socketAddress(sockaddr_un& address, QByteArray& path)
{
    path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + serverName());
    address = sockaddr_un {};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Whether the other end of a connected local socket is a program of this same user.
bool peerIsThisUser(int socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// The window the player is to see: the modal one on top (a box, the login window, the
// main window), else any shown window of the game.
QWidget* frontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

QString gameLockPath()
{
    return dataFolderLockPath();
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

void listenForLaterStarts(QObject* parent)
{
    sockaddr_un address;
    QByteArray path;
    if (!socketAddress(address, path))
        return;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server < 0)
        return;
    // A socket left by a copy that was killed is gone with its process; this copy holds
    // the lock, so the name is its own.
    ::unlink(path.constData());
    // Only this user's later starts may connect: the socket is made the user's alone
    // before it listens, so no one else ever finds it open.
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(server, 4) != 0) {
        ::close(server);
        return;
    }
    auto* notifier = new QSocketNotifier(server, QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [server] {
        for (int later; (later = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const bool ours = peerIsThisUser(later);
            ::close(later);
            if (!ours)
                continue;
            if (QWidget* window = frontWindow()) {
                window->raise();
                window->activateWindow();
            }
        }
    });
    // The socket goes with the copy that listens on it.
    QObject::connect(notifier, &QObject::destroyed, [server, path] {
        ::close(server);
        ::unlink(path.constData());
    });
}

bool bringRunningGameForward()
{
    sockaddr_un address;
    QByteArray path;
    if (!socketAddress(address, path))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // A local connection is made at once or not at all: a copy too busy to take it
    // (its queue full) counts as not reached, and so does a socket of that name that
    // another user put in the shared temporary folder.
    const bool reached
        = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && peerIsThisUser(socket);
    ::close(socket);
    return reached;
}
