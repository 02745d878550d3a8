// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>


class QTextStream;

// The command lines of the game and its tools. Every program knows --help, --version
// and --data DIR; the game's own options are declared in gameOptions() (app/GameUsage.h).

/// What a command line asked for.
struct CommandLine
{
    /// Set when the program is to end at once with this status, without opening a window:
    /// 0 after --help or --version (their text went to standard output), 2 after a wrong
    /// command line (the usage went to standard error).
    std::optional<int> exitCode;
    QString dataFolder; ///< the folder of --data; empty when not given
    QStringList positional; ///< the arguments that are no option, in order
    QStringList setOptions; ///< the names of the program's own options that were given
    /// The values of the program's own options that take one, by option name.
    QHash<QString, QString> optionValues;
};

/// How one program is used: its name, its positional arguments as the usage line shows
/// them ("N [ПАПКА-ДАННЫХ]"; a program with several commands puts one usage line per
/// command, separated by "\n"), a few lines of what it does, and its own options.
struct ProgramUsage
{
    QString name;
    QString arguments;
    QString description;
    int maxPositional = 0;
    QList<QCommandLineOption> options;
    /// What is wrong with the value of one of the program's own options, for the usage
    /// error, or nothing when it is right: asked with the option's name and its value,
    /// or with no value when the option ends the command line without one.
    std::function<std::optional<QString>(const QString& name, const std::optional<QString>& value)> wrongValue = nullptr;
    /// Whether the options of Qt's application object (-platform NAME, -display X,
    /// -style NAME, -reverse …) are accepted and left to it: true for the game's window.
    bool acceptsQtOptions = false;
};

/// The help text of a program, as --help prints it.
QString usageText(const ProgramUsage& usage);

/// Reads a command line (the program's name first, as in argv). Prints the help, the
/// version or the usage with what was wrong, and says so through exitCode. An option
/// given twice where it takes one value (--data) is wrong.
CommandLine parseCommandLine(
    const QStringList& arguments, const ProgramUsage& usage, QTextStream& out, QTextStream& err);

/// The arguments of main() as text, for parsing before any application object exists.
QStringList argumentList(int argc, char* argv[]);
