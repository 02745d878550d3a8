#include "GameLock.h"

#include "DataPaths.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

namespace {

// One name per data folder, so copies on other folders do not meet.
QString serverName()
{
    const QByteArray folder = QFileInfo(dataFolder()).absoluteFilePath().toUtf8();
    return QStringLiteral("viktorina-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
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

void listenForLaterStarts(QObject* parent)
{
    auto* server = new QLocalServer(parent);
    // A server left by a copy that was killed is gone with its process; this copy holds
    // the lock, so the name is its own.
    QLocalServer::removeServer(serverName());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serverName()))
        return;
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* later = server->nextPendingConnection()) {
            later->deleteLater();
            if (QWidget* window = frontWindow()) {
                window->raise();
                window->activateWindow();
            }
        }
    });
}

bool bringRunningGameForward()
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    const bool reached = socket.waitForConnected(1000);
    socket.disconnectFromServer();
    return reached;
}
