// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/UsageTexts.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs a program of the build folder without any display, so that a program that
/// touched the window system would fail instead of printing its text.
Run runProgram(const QString& name, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + name, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace

// The command line of the game and of its three tools: help, version and a wrong option
// end the program at once, without a window and without touching any data folder.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void programAnswersAndEnds_data();
    void programAnswersAndEnds();
};

void TestCommandLine::programAnswersAndEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // "USAGE" stands for the program's help text
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral(VIKTORINA_VERSION);
    for (const QString& program : { QStringLiteral("viktorina"), QStringLiteral("viktorina-check"),
             QStringLiteral("viktorina-passwd"), QStringLiteral("viktorina-questions") }) {
        const QByteArray name = program.toUtf8();
        QTest::newRow(name + " --help") << program << QStringList { QStringLiteral("--help") } << 0
                                        << QStringLiteral("USAGE") << QString();
        QTest::newRow(name + " -h") << program << QStringList { QStringLiteral("-h") } << 0 << QStringLiteral("USAGE")
                                    << QString();
        QTest::newRow(name + " --version") << program << QStringList { QStringLiteral("--version") } << 0
                                           << program + u' ' + version + u'\n' << QString();
        QTest::newRow(name + " unknown option")
            << program << QStringList { QStringLiteral("--fullscreen") } << 2 << QString()
            << program + QStringLiteral(": неизвестный параметр «--fullscreen»\nUSAGE");
        QTest::newRow(name + " unknown short option")
            << program << QStringList { QStringLiteral("-x"), QStringLiteral("1") } << 2 << QString()
            << program + QStringLiteral(": неизвестный параметр «-x»\nUSAGE");
        QTest::newRow(name + " --data without a folder")
            << program << QStringList { QStringLiteral("--data") } << 2 << QString()
            << program + QStringLiteral(": после --data нужна папка\nUSAGE");
        QTest::newRow(name + " --data twice")
            << program << QStringList { QStringLiteral("--data"), QStringLiteral("A"), QStringLiteral("--data"),
                   QStringLiteral("B"), QStringLiteral("1") }
            << 2 << QString() << program + QStringLiteral(": папка данных задана дважды\nUSAGE");
    }
    // Qt's own options, with their values in either form, are left to the application
    // object; the help is told as without them.
    QTest::newRow("viktorina with Qt's options")
        << QStringLiteral("viktorina")
        << QStringList { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-display"),
               QStringLiteral(":1"), QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-style=Fusion"),
               QStringLiteral("--qwindowgeometry"), QStringLiteral("640x480+10+10"), QStringLiteral("-reverse"),
               QStringLiteral("-qwindowtitle"), QStringLiteral("Викторина"), QStringLiteral("-session"),
               QStringLiteral("s1"), QStringLiteral("-nograb"), QStringLiteral("-qmljsdebugger=port:1234"),
               QStringLiteral("--help") }
        << 0 << QStringLiteral("USAGE") << QString();
    QTest::newRow("viktorina: an unknown option after Qt's")
        << QStringLiteral("viktorina")
        << QStringList { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-fullscreen") } << 2
        << QString() << QStringLiteral("viktorina: неизвестный параметр «-f»\nUSAGE");
    QTest::newRow("viktorina: a Qt option's value is not an argument of ours")
        << QStringLiteral("viktorina") << QStringList { QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("data") }
        << 2 << QString() << QStringLiteral("viktorina: лишний аргумент «data»\nUSAGE");
    QTest::newRow("viktorina-check takes no Qt option")
        << QStringLiteral("viktorina-check") << QStringList { QStringLiteral("-platform"), QStringLiteral("offscreen") }
        << 2 << QString() << QStringLiteral("viktorina-check: неизвестный параметр «-p»\nUSAGE");
    QTest::newRow("viktorina-passwd: data folder missing")
        << QStringLiteral("viktorina-passwd") << QStringList { QStringLiteral("1"), QStringLiteral("/nonexistent/data") }
        << 2 << QString() << QStringLiteral("viktorina-passwd: папка данных «/nonexistent/data» не найдена\n");
    // A scale the game cannot draw at is a wrong command line too.
    for (const char* scale : {"0.5", "4.5", "0", "-2", "два", "nan", "inf", ""}) {
        QTest::newRow(QByteArray("viktorina --scale ") + scale)
            << QStringLiteral("viktorina") << QStringList { QStringLiteral("--scale"), QString::fromUtf8(scale) } << 2
            << QString()
            << QStringLiteral("viktorina: после --scale нужно число от 1 до 4, а не «%1»\nUSAGE")
                   .arg(QString::fromUtf8(scale));
    }
    QTest::newRow("viktorina --scale without a number")
        << QStringLiteral("viktorina") << QStringList { QStringLiteral("--scale") } << 2 << QString()
        << QStringLiteral("viktorina: после --scale нужно число от 1 до 4\nUSAGE");
    QTest::newRow("viktorina with an argument")
        << QStringLiteral("viktorina") << QStringList { QStringLiteral("data") } << 2 << QString()
        << QStringLiteral("viktorina: лишний аргумент «data»\nUSAGE");
}

void TestCommandLine::programAnswersAndEnds()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runProgram(program, arguments);
    QCOMPARE(run.out, out.replace(QStringLiteral("USAGE"), expectedUsage(program)));
    QCOMPARE(run.err, err.replace(QStringLiteral("USAGE"), expectedUsage(program)));
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
