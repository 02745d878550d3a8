// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QTextStream>

#ifndef VIKTORINA_VERSION
#define VIKTORINA_VERSION "0"
#endif

namespace {

constexpr int kUsageError = 2;

QCommandLineOption helpOption()
{
    return QCommandLineOption(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("показать эту справку и выйти"));
}

QCommandLineOption versionOption()
{
    return QCommandLineOption(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("показать версию программы и выйти"));
}

QCommandLineOption dataOption()
{
    return QCommandLineOption(
        QStringLiteral("data"), QStringLiteral("взять папку данных игры ПАПКА"), QStringLiteral("ПАПКА"));
}

QList<QCommandLineOption> allOptions(const ProgramUsage& usage)
{
    return QList<QCommandLineOption> { helpOption(), versionOption(), dataOption() } + usage.options;
}

QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

/// The options QGuiApplication and QApplication read from a command line themselves:
/// those that take the next argument (or "=value") as their value, and those that take none.
const QStringList kQtOptionsWithValue { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
    QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet") };
const QStringList kQtOptionsAlone { QStringLiteral("reverse"), QStringLiteral("widgetcount"),
    QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync") };
const QString kQmlDebugger = QStringLiteral("qmljsdebugger");

/// The arguments without the Qt options among them (and their values), which are left for
/// the application object to read. Qt takes each with one dash or two.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" every argument is positional.
        if (argument == QLatin1String("--")) {
            ours << arguments.mid(i);
            break;
        }
        if (i == 0 || !argument.startsWith(u'-')) {
            ours << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString bare = name.section(u'=', 0, 0);
        if (kQtOptionsWithValue.contains(bare)) {
            if (!name.contains(u'='))
                ++i; // its value
            continue;
        }
        if (kQtOptionsAlone.contains(name) || bare == kQmlDebugger)
            continue;
        ours << argument;
    }
    return ours;
}

} // namespace

QString usageText(const ProgramUsage& usage)
{
    const QString lead = QStringLiteral("Использование: ");
    QString text;
    // Each command's line under the first, its program name below the first one's.
    const QStringList lines = usage.arguments.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? lead : QString(lead.size(), u' ')) + usage.name + QStringLiteral(" [ПАРАМЕТРЫ]");
        if (!lines[i].isEmpty())
            text += u' ' + lines[i];
        text += u'\n';
    }
    text += usage.description + QStringLiteral("\nПараметры:\n");
    const QList<QCommandLineOption> options = allOptions(usage);
    qsizetype width = 0;
    for (const QCommandLineOption& option : options)
        width = qMax(width, optionNames(option).size());
    for (const QCommandLineOption& option : options)
        text += QStringLiteral("  %1  %2\n").arg(optionNames(option).leftJustified(width), option.description());
    return text;
}

CommandLine parseCommandLine(
    const QStringList& arguments, const ProgramUsage& usage, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.addOptions(allOptions(usage));
    CommandLine line;
    const auto wrong = [&](const QString& what) {
        err << usage.name << QStringLiteral(": ") << what << u'\n' << usageText(usage);
        err.flush();
        line.exitCode = kUsageError;
        return line;
    };

    if (!parser.parse(usage.acceptsQtOptions ? withoutQtOptions(arguments) : arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.first();
            return wrong(QStringLiteral("неизвестный параметр «%1%2»")
                             .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        // An option short of its value can only be the last argument.
        if (usage.wrongValue && !arguments.isEmpty()) {
            for (const QCommandLineOption& option : usage.options) {
                const QString name = option.names().constFirst();
                if (!option.valueName().isEmpty() && arguments.last() == QStringLiteral("--") + name)
                    if (const auto complaint = usage.wrongValue(name, std::nullopt))
                        return wrong(*complaint);
            }
        }
        return wrong(QStringLiteral("после --data нужна папка"));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << usageText(usage);
        out.flush();
        line.exitCode = 0;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << usage.name << u' ' << QStringLiteral(VIKTORINA_VERSION) << u'\n';
        out.flush();
        line.exitCode = 0;
        return line;
    }
    if (parser.values(QStringLiteral("data")).size() > 1)
        return wrong(QStringLiteral("папка данных задана дважды"));
    line.positional = parser.positionalArguments();
    if (line.positional.size() > usage.maxPositional)
        return wrong(QStringLiteral("лишний аргумент «%1»").arg(line.positional.at(usage.maxPositional)));
    line.dataFolder = parser.value(QStringLiteral("data"));
    if (parser.isSet(QStringLiteral("data")) && line.dataFolder.isEmpty())
        return wrong(QStringLiteral("после --data нужна папка"));
    for (const QCommandLineOption& option : usage.options) {
        const QString name = option.names().constFirst();
        if (!parser.isSet(name))
            continue;
        line.setOptions << name;
        if (!option.valueName().isEmpty())
            line.optionValues.insert(name, parser.value(name));
    }
    if (usage.wrongValue) {
        for (auto value = line.optionValues.cbegin(); value != line.optionValues.cend(); ++value)
            if (const auto complaint = usage.wrongValue(value.key(), value.value()))
                return wrong(*complaint);
    }
    return line;
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}
