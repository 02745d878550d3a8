// How large the game is drawn: the scale of --scale, and the desktop font's size read
// from the desktop's own settings, as a ratio to the design's 8.25 points.

#include "app/GameUsage.h"
#include "app/GameScale.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<double>)

class TestGameScale : public QObject
{
    Q_OBJECT
private slots:
    void scaleOfTheCommandLineRunsFromOneToFour_data();
    void scaleOfTheCommandLineRunsFromOneToFour();
    void gnomeFontNameGivesItsPoints_data();
    void gnomeFontNameGivesItsPoints();
    void kdeFontGivesItsPoints_data();
    void kdeFontGivesItsPoints();
    void desktopFontScalesByItsRatioToTheDesign_data();
    void desktopFontScalesByItsRatioToTheDesign();
    void kdeDesktopFontIsReadFromKdeglobals();
    void scaleGoesToQtBeforeTheApplication_data();
    void scaleGoesToQtBeforeTheApplication();
};

void TestGameScale::scaleOfTheCommandLineRunsFromOneToFour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("scale");
    QTest::newRow("1") << "1" << std::optional<double>(1.0);
    QTest::newRow("1.5") << "1.5" << std::optional<double>(1.5);
    QTest::newRow("4") << "4" << std::optional<double>(4.0);
    QTest::newRow("blanks around") << " 2 " << std::optional<double>(2.0);
    QTest::newRow("below 1") << "0.99" << std::optional<double>();
    QTest::newRow("above 4") << "4.01" << std::optional<double>();
    QTest::newRow("negative") << "-2" << std::optional<double>();
    QTest::newRow("comma") << "1,5" << std::optional<double>();
    QTest::newRow("word") << "два" << std::optional<double>();
    QTest::newRow("not a number") << "nan" << std::optional<double>();
    QTest::newRow("infinity") << "inf" << std::optional<double>();
    QTest::newRow("empty") << "" << std::optional<double>();
}

void TestGameScale::scaleOfTheCommandLineRunsFromOneToFour()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, scale);
    QCOMPARE(parseScale(text), scale);
}

void TestGameScale::gnomeFontNameGivesItsPoints_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<std::optional<double>>("points");
    QTest::newRow("name and size") << "Cantarell 11" << std::optional<double>(11.0);
    QTest::newRow("style words") << "DejaVu Sans Bold Italic 10.5" << std::optional<double>(10.5);
    QTest::newRow("pixels") << "Sans 16px" << std::optional<double>(12.0);
    QTest::newRow("size alone") << "16" << std::optional<double>();
    QTest::newRow("no size") << "Sans Bold" << std::optional<double>();
    QTest::newRow("size zero") << "Sans 0" << std::optional<double>();
    QTest::newRow("empty") << "" << std::optional<double>();
}

void TestGameScale::gnomeFontNameGivesItsPoints()
{
    QFETCH(QString, font);
    QFETCH(std::optional<double>, points);
    QCOMPARE(pangoFontPointSize(font), points);
}

void TestGameScale::kdeFontGivesItsPoints_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<std::optional<double>>("points");
    QTest::newRow("points") << "Noto Sans,10,-1,5,50,0,0,0,0,0" << std::optional<double>(10.0);
    QTest::newRow("pixels in the third field") << "Noto Sans,-1,24,5,50,0,0,0,0,0" << std::optional<double>(18.0);
    QTest::newRow("neither") << "Noto Sans,-1,-1,5,50" << std::optional<double>();
    QTest::newRow("too short") << "Noto Sans,10" << std::optional<double>();
}

void TestGameScale::kdeFontGivesItsPoints()
{
    QFETCH(QString, font);
    QFETCH(std::optional<double>, points);
    QCOMPARE(kdeFontPointSize(font), points);
}

void TestGameScale::desktopFontScalesByItsRatioToTheDesign_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("scale");
    QTest::newRow("the design's own size") << 8.25 << 1.0;
    QTest::newRow("a smaller font keeps the design") << 6.0 << 1.0;
    QTest::newRow("twice the design") << 16.5 << 2.0;
    QTest::newRow("GNOME's default 11") << 11.0 << 11.0 / 8.25;
    QTest::newRow("a huge font stops at 4") << 72.0 << 4.0;
}

void TestGameScale::desktopFontScalesByItsRatioToTheDesign()
{
    QFETCH(double, points);
    QFETCH(double, scale);
    QCOMPARE(scaleForFont(points), scale);
}

void TestGameScale::kdeDesktopFontIsReadFromKdeglobals()
{
    QTemporaryDir config;
    QFile file(config.filePath(QStringLiteral("kdeglobals")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[WM]\nfont=Other,30,-1,5,50\n\n[General]\nColorScheme=Breeze\nfont=Noto Sans,16.5,-1,5,50,0,0,0,0,0\n");
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    QCOMPARE(desktopFontPointSize(), std::optional<double>(16.5));
    // A desktop the game does not know has no font of its own.
    qputenv("XDG_CURRENT_DESKTOP", "X-Unknown");
    QCOMPARE(desktopFontPointSize(), std::optional<double>());
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("XDG_CONFIG_HOME");
}

void TestGameScale::scaleGoesToQtBeforeTheApplication_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment"); // QT_SCALE_FACTOR before
    QTest::addColumn<QByteArray>("factor");      // and after
    QTest::newRow("--scale") << QStringList{"--scale", "2.5"} << QByteArray() << QByteArray("2.5");
    QTest::newRow("--scale wins over the environment") << QStringList{"--scale", "3"} << QByteArray("1.5")
                                                       << QByteArray("3");
    QTest::newRow("the environment's factor stays") << QStringList() << QByteArray("1.5") << QByteArray("1.5");
    // The KDE font of 16.5 points is twice the design.
    QTest::newRow("the desktop font") << QStringList() << QByteArray() << QByteArray("2");
}

void TestGameScale::scaleGoesToQtBeforeTheApplication()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, factor);
    QTemporaryDir config;
    QFile file(config.filePath(QStringLiteral("kdeglobals")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nfont=Noto Sans,16.5,-1,5,50,0,0,0,0,0\n");
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    if (environment.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", environment);
    QString printed;
    QTextStream out(&printed);
    const CommandLine line
        = parseCommandLine(QStringList{QStringLiteral("viktorina")} + arguments, gameUsage(), out, out);
    QVERIFY(!line.exitCode);
    applyGameScale(line);
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("XDG_CONFIG_HOME");
}

QTEST_GUILESS_MAIN(TestGameScale)
#include "tst_gamescale.moc"
