// viktorina-passwd: changes one of the three reserved-player passwords of the game.
//
//   viktorina-passwd N [DATA-FOLDER]
//
// N is 1, 2 or 3; DATA-FOLDER is the game's data folder (the one beside this program
// when left out). The new password, six decimal digits, is read as one line from
// standard input and stored only as its hash. Exit codes: 0 changed, 1 refused password
// or unusable settings file, 2 wrong usage.

#include "app/DataPaths.h"
#include "platform/FileErrors.h"
#include "platform/Program.h"
#include "platform/TextFile.h"
#include "players/PasswordSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

void say(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stderr);
}

int usage()
{
    say(QStringLiteral("usage: viktorina-passwd N [DATA-FOLDER]\n"
                       "  N            which password to change: 1, 2 or 3\n"
                       "  DATA-FOLDER  the game's data folder (default: the one beside this program)\n"
                       "The new password, six decimal digits, is read from standard input."));
    return kUsage;
}

// One line of standard input without its line end (LF or CR LF).
QString readPasswordLine()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace

int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2)
        return usage();
    const QString slotText = args[0];
    if (slotText != u"1" && slotText != u"2" && slotText != u"3")
        return usage();
    const int slot = slotText.toInt() - 1;
    const QString dataFolder
        = args.size() == 2 ? args[1] : QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    // The file is written only inside this folder, never through a link that leads out.
    setDataFolder(QDir::cleanPath(dataFolder));
    const QString path = passwordSettingsPath();

    // The file is checked before the password is asked for, so a wrong folder is told
    // at once; a missing or damaged file is never rebuilt here, because that would drop
    // the other two passwords.
    PasswordHashes hashes;
    try {
        hashes = readPasswordHashes(path);
    } catch (const FileError&) {
        QFile file(path);
        const bool unreadable = QFileInfo::exists(path) && !file.open(QIODevice::ReadOnly);
        say(QStringLiteral("viktorina-passwd: %1 %2; nothing changed.")
                .arg(QDir::toNativeSeparators(path),
                     unreadable ? QStringLiteral("cannot be read") : QStringLiteral("is missing or damaged")));
        return kRefused;
    }

    if (isatty(STDIN_FILENO))
        say(QStringLiteral("New password %1 (six digits):").arg(slot + 1));
    const QString password = readPasswordLine();
    if (!isSixDigitPassword(password)) {
        say(QStringLiteral("viktorina-passwd: a password is exactly six decimal digits; nothing changed."));
        return kRefused;
    }

    try {
        hashes[slot] = hashPassword(password);
        writeTextFile(path, passwordSettingsText(hashes), WriteMode::ReplaceExisting);
    } catch (const FileError&) {
        say(QStringLiteral("viktorina-passwd: cannot write %1; nothing changed.").arg(QDir::toNativeSeparators(path)));
        return kRefused;
    }
    say(QStringLiteral("Password %1 changed.").arg(slot + 1));
    return kDone;
}
