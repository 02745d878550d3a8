// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// viktorina-passwd: changes one of the three reserved-player passwords of the game.
//
//   viktorina-passwd [--data DATA-FOLDER] N [DATA-FOLDER]
//
// N is 1, 2 or 3; DATA-FOLDER is the game's data folder (when left out, the folder the
// game plays from: the one beside this program, or else the user's own). The new
// password, six decimal digits, is read as one line from standard input and stored only
// as its hash. Exit codes: 0 changed, 1 refused password
// or unusable settings file, 2 wrong usage or a data folder that cannot be used.

#include "formats/CommandLine.h"
#include "formats/DataPaths.h"
#include "formats/FileErrors.h"
#include "formats/FileSizeSignal.h"
#include "formats/PasswordSettings.h"
#include "formats/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

void say(const QString& text)
{
    std::fputs(qPrintable(text + u'\n'), stderr);
}

ProgramUsage passwdUsage()
{
    return { QStringLiteral("viktorina-passwd"), QStringLiteral("N [ПАПКА-ДАННЫХ]"),
        QStringLiteral("Меняет пароль N (1, 2 или 3) игроков Тавран, Мирдо и Зорва игры «Викторина».\n"
                       "Новый пароль, ровно шесть цифр, читается строкой со стандартного ввода\n"
                       "и хранится только как хеш. Без папки данных меняет пароли той папки, с которой\n"
                       "играет игра: папки data рядом с программой, а если её нет — папки игрока\n"
                       "~/.local/share/viktorina/data.\n"),
        2, {} };
}

int usage(const QString& what)
{
    say(QStringLiteral("viktorina-passwd: ") + what + u'\n' + usageText(passwdUsage()).trimmed());
    return kUsage;
}

// The terminal's settings while the password is typed without echo, to be put back.
termios g_typingTerminal;
volatile std::sig_atomic_t g_echoIsOff = 0;

void restoreTerminalEcho()
{
    if (g_echoIsOff) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_typingTerminal);
        g_echoIsOff = 0;
    }
}

// A tool stopped while the password is being typed gives the terminal its echo back.
extern "C" void restoreEchoAndStop(int signal)
{
    restoreTerminalEcho();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// On a terminal, the password is typed unseen: the terminal stops echoing it (the line
// end still shows) until the line is read.
void turnTerminalEchoOff()
{
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &g_typingTerminal) != 0)
        return;
    for (int signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT })
        std::signal(signal, restoreEchoAndStop);
    termios unseen = g_typingTerminal;
    unseen.c_lflag &= ~tcflag_t(ECHO);
    unseen.c_lflag |= ECHONL;
    g_echoIsOff = ::tcsetattr(STDIN_FILENO, TCSANOW, &unseen) == 0;
}

// The new password number N: one line of standard input without its line end (LF or
// CR LF). On a terminal it is asked for once the echo is off.
QString readPasswordLine(int number)
{
    turnTerminalEchoOff();
    if (::isatty(STDIN_FILENO))
        say(QStringLiteral("Новый пароль %1 (шесть цифр):").arg(number));
    std::string line;
    std::getline(std::cin, line);
    restoreTerminalEcho();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace

int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CommandLine commandLine = parseCommandLine(app.arguments(), passwdUsage(), out, err);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const QStringList& args = commandLine.positional;
    if (args.isEmpty())
        return usage(QStringLiteral("не указан номер пароля"));
    if (args.size() == 2 && !commandLine.dataFolder.isEmpty())
        return usage(QStringLiteral("папка данных задана дважды"));
    const QString slotText = args[0];
    if (slotText != u"1" && slotText != u"2" && slotText != u"3")
        return usage(QStringLiteral("номер пароля — 1, 2 или 3"));
    const int slot = slotText.toInt() - 1;
    // The user's own folder is filled first, as the game would at its start, so a password
    // changed before the first game is the one that game asks for.
    QString problem;
    const QString dataFolder = chooseDataFolder(
        args.size() == 2 ? args[1] : commandLine.dataFolder, DataFolderFill::FromInstalledCopy, &problem);
    if (problem.isEmpty())
        problem = dataFolderProblem(dataFolder);
    if (!problem.isEmpty()) {
        say(QStringLiteral("viktorina-passwd: ") + problem);
        return kUsage;
    }
    // The file is written only inside this folder, never through a link that leads out.
    const QString path = passwordSettingsPath();

    // The file is checked before the password is asked for, so a wrong folder is told
    // at once; a missing or damaged file is never rebuilt here, because that would drop
    // the other two passwords.
    PasswordHashes hashes;
    try {
        hashes = readPasswordHashes(path);
    } catch (const FileError&) {
        // A pipe or a device is never opened: a pipe would wait for a writer for ever.
        const bool there = QFileInfo::exists(path);
        const bool regular = isRegularFile(path);
        QFile file(path);
        const QString what = there && !regular ? QStringLiteral("— не обычный файл")
            : there && !file.open(QIODevice::ReadOnly) ? QStringLiteral("не читается")
                                                       : QStringLiteral("отсутствует или повреждён");
        say(QStringLiteral("viktorina-passwd: файл %1 %2; ничего не изменено.").arg(QDir::toNativeSeparators(path), what));
        return kRefused;
    }

    const QString password = readPasswordLine(slot + 1);
    if (!isSixDigitPassword(password)) {
        say(QStringLiteral("viktorina-passwd: пароль — ровно шесть цифр; ничего не изменено."));
        return kRefused;
    }

    try {
        hashes[slot] = hashPassword(password);
        writeTextFile(path, passwordSettingsText(hashes), WriteMode::ReplaceExisting);
    } catch (const FileError&) {
        say(QStringLiteral("viktorina-passwd: не удаётся записать %1; ничего не изменено.")
                .arg(QDir::toNativeSeparators(path)));
        return kRefused;
    }
    say(QStringLiteral("Пароль %1 изменён.").arg(slot + 1));
    return kDone;
}
