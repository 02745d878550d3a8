#include "GameLock.h"

#include "formats/DataFiles.h"
#include "formats/DataPaths.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

seams::BringForwardHook g_bringForwardHook;

// ---- The lock file ----

// What is known of the owner of a lock file that Qt would not take over.
enum class Owner { Live, Gone };

// Whether some process holds the open file fd with flock, as the copy that made a lock
// does for as long as it runs.
bool flockHeld(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

// Whether the kernel's list of file locks holds a lock on this file: for a lock file this
// user may not open.
bool lockedInKernel(const struct stat& file)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return true; // nothing to tell by: taken as held
    const QByteArray id = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(qulonglong(file.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        if (line.simplified().split(' ').contains(id))
            return true;
    }
    return false;
}

// Whether process pid runs this program: it exists (perhaps as another user's), and its
// name is the one the lock gives, so a number taken again by another program after a
// crash does not count.
bool programRuns(qint64 pid, const QByteArray& program)
{
    if (pid <= 0 || pid > INT_MAX)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return true;
    // The kernel keeps the first 15 bytes of a program's name.
    return comm.readAll().trimmed() == program.left(15);
}

// Who owns the lock file at path, which Qt's own lock did not take over: a lock still held
// open by its copy, or one whose copy runs on this machine, is live. A file that cannot be
// read or holds no lock (empty after a power cut, a directory, a link) is taken as gone,
// unless it was made a moment ago: another copy may be starting and about to write it.
Owner ownerOf(const QByteArray& path, const struct stat& file)
{
    if (!S_ISREG(file.st_mode))
        return Owner::Gone;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return lockedInKernel(file) ? Owner::Live : Owner::Gone;
    const bool held = flockHeld(fd);
    char text[512];
    const ssize_t size = ::read(fd, text, sizeof text);
    ::close(fd);
    if (held)
        return Owner::Live;
    const QList<QByteArray> lines = QByteArray(text, size > 0 ? size : 0).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || lines.size() < 3) {
        const qint64 age = QDateTime::fromSecsSinceEpoch(file.st_mtim.tv_sec).secsTo(QDateTime::currentDateTime());
        return qAbs(age) < 2 ? Owner::Live : Owner::Gone;
    }
    // A lock made on another machine (a data folder on a network share) cannot be
    // looked into from here: its copy may well run.
    if (lines.value(2) != QSysInfo::machineHostName().toUtf8())
        return Owner::Live;
    return programRuns(pid, lines.value(1)) ? Owner::Live : Owner::Gone;
}

// Why a file could not be removed, in the player's words.
QString removalFailure(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на его удаление");
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("на его месте непустая папка");
    case EROFS:
        return QStringLiteral("папка доступна только для чтения");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Removes the lock at path whose owner is gone, if it is still the file that was looked
// at: another copy starting at the same moment may have taken it over and made its own.
// Returns 0 or the error of the removal.
int removeGoneLock(const QByteArray& path, const struct stat& seen)
{
    // Held with flock while it is removed, so a copy looking at it now finds it taken.
    const int fd
        = S_ISREG(seen.st_mode) ? ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return EWOULDBLOCK;
    }
    struct stat now
    {
    };
    int error = 0;
    if (::lstat(path.constData(), &now) != 0)
        error = errno == ENOENT ? 0 : errno;
    else if (now.st_dev != seen.st_dev || now.st_ino != seen.st_ino)
        error = EWOULDBLOCK;
    else if ((S_ISDIR(now.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) != 0)
        error = errno;
    if (fd >= 0)
        ::close(fd);
    return error;
}

// ---- The socket of the running copy ----

// One name per data folder, so copies on other folders do not meet.
QString serverName()
{
    const QByteArray folder = QFileInfo(dataFolder()).absoluteFilePath().toUtf8();
    return QStringLiteral("viktorina-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
}

// Whether path is a folder of this user's alone: no one else can see what is made in it,
// or put a socket of that name there first.
bool folderOfThisUserAlone(const QByteArray& path)
{
    struct stat folder
    {
    };
    return ::lstat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == ::getuid()
        && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The local socket the running copy listens on. A plain socket rather than Qt's local
// server: Qt Network would bring nine libraries (Kerberos and proxy lookup among them)
// into every start for this one request. False when there is no safe folder for it or
// the path does not fit a socket address.
bool socketAddress(sockaddr_un& address, QByteArray& path)
{
    const QString folder = gameSocketFolder();
    if (folder.isEmpty())
        return false;
    path = QFile::encodeName(folder + QLatin1Char('/') + serverName());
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

// The token the desktop gave this start to bring a window forward with. Read before Qt
// starts: its window-system plugins take the variables out of the environment.
QByteArray tokenInEnvironment()
{
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qgetenv("DESKTOP_STARTUP_ID");
    return token;
}
const QByteArray g_startToken = tokenInEnvironment();

// The most a later start's request may hold: a token is a short line of printable text.
constexpr qsizetype kMaxToken = 1024;

bool isTokenText(const QByteArray& token)
{
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

// The request of a later start that has connected: its token, up to the line end. A
// later start writes it at once and hangs up, so the wait is short.
QByteArray readRequest(int later)
{
    const timeval wait { 0, 200 * 1000 };
    ::setsockopt(later, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    QByteArray request;
    char buffer[256];
    while (request.size() <= kMaxToken) {
        const ssize_t got = ::recv(later, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        request.append(buffer, got);
        if (request.contains('\n'))
            break;
    }
    QByteArray token = request.left(request.indexOf('\n'));
    return token.size() <= kMaxToken && isTokenText(token) ? token : QByteArray();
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

// Asks an X11 window manager to activate window, with the time of the start that asked
// for it: a manager that keeps programs from taking the focus lets a window come forward
// for a start the player has just made. Qt's own request carries the time of this copy's
// last input, which is older.
void sendActiveWindowRequest(QWidget& window, quint32 time)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static const char kName[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = atom->atom;
    message.data.data32[0] = 1; // asked for by a program, not by a pager
    message.data.data32[1] = time;
    std::free(atom);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    xcb_send_event(connection, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

QString gameLockPath()
{
    return dataFilePath(DataFileKind::Lock);
}

DataFolderLock takeDataFolder(QLockFile& lock, QString* problem)
{
    // A game runs for hours: its lock never goes stale by age, only when the copy that
    // made it is gone. Qt takes over such a lock when this user may write it; what it
    // leaves (a lock it cannot read, one of another user) is looked at here.
    lock.setStaleLockTime(0);
    const QByteArray path = QFile::encodeName(gameLockPath());
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock.tryLock(0))
            return DataFolderLock::Held;
        if (lock.error() != QLockFile::LockFailedError)
            return DataFolderLock::Held;
        struct stat file
        {
        };
        if (::lstat(path.constData(), &file) != 0)
            continue; // gone meanwhile
        if (ownerOf(path, file) == Owner::Live)
            return DataFolderLock::GameRunning;
        const int error = removeGoneLock(path, file);
        if (error == EWOULDBLOCK)
            return DataFolderLock::GameRunning; // another copy took it over just now
        if (error != 0) {
            if (problem) {
                *problem = QStringLiteral("Файл блокировки %1 остался от игры, которая уже не работает, "
                                          "но его нельзя удалить: %2. Удалите его и запустите игру снова.")
                               .arg(QDir::toNativeSeparators(gameLockPath()), removalFailure(error));
            }
            return DataFolderLock::CannotTakeOver;
        }
    }
    return DataFolderLock::GameRunning;
}

bool lockDataFolder(QLockFile& lock)
{
    return takeDataFolder(lock) == DataFolderLock::Held;
}

void tellGameAlreadyRunning()
{
    MsgBox(QStringLiteral("Игра уже запущена!"), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Упс..."));
}

void tellLockInTheWay(const QString& problem)
{
    MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
}

QString gameSocketFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime.startsWith('/') && folderOfThisUserAlone(runtime) ? QFile::decodeName(runtime) : QString();
    // Without a runtime folder: a folder of this user's own in the temporary folder,
    // made for the purpose. One that someone else made in its place is not used.
    const QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/viktorina-%1").arg(::getuid()));
    ::mkdir(folder.constData(), S_IRWXU);
    return folderOfThisUserAlone(folder) ? QFile::decodeName(folder) : QString();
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
    // Only this user's later starts may connect: the folder is the user's alone, and the
    // socket is made the user's before it listens.
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(server, 4) != 0) {
        ::close(server);
        return;
    }
    auto* notifier = new QSocketNotifier(server, QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [server] {
        for (int later; (later = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const bool ours = peerIsThisUser(later);
            const QByteArray token = ours ? readRequest(later) : QByteArray();
            ::close(later);
            if (!ours)
                continue;
            if (QWidget* window = frontWindow()) {
                if (g_bringForwardHook)
                    g_bringForwardHook(*window, token);
                else
                    bringWindowForward(*window, token);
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
    // (its queue full) counts as not reached.
    bool reached
        = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && peerIsThisUser(socket);
    if (reached) {
        QByteArray token = tokenInEnvironment();
        if (token.isEmpty())
            token = g_startToken;
        if (token.size() > kMaxToken || !isTokenText(token))
            token.clear();
        const QByteArray request = token + '\n';
        reached = ::send(socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
    }
    ::close(socket);
    return reached;
}

void bringWindowForward(QWidget& window, const QByteArray& token)
{
    window.raise();
    const QString platform = QGuiApplication::platformName();
    // Qt's Wayland plugin passes the token in the environment on to the compositor with
    // the activation request, and takes it out again.
    if (platform == QLatin1String("wayland") && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token);
    window.activateWindow();
    if (platform == QLatin1String("xcb")) {
        // A startup id ends in _TIME and the X server time of the start.
        static const QRegularExpression kTime(QStringLiteral("_TIME(\\d+)$"));
        const QRegularExpressionMatch time = kTime.match(QString::fromLatin1(token));
        bool isNumber = false;
        const quint32 startTime = time.hasMatch() ? time.captured(1).toUInt(&isNumber) : 0;
        if (isNumber && startTime)
            sendActiveWindowRequest(window, startTime);
    }
}

namespace seams {

void setBringForwardHook(BringForwardHook hook)
{
    g_bringForwardHook = std::move(hook);
}

} // namespace seams
