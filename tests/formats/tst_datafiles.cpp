// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the data files against what it describes: the bundled data folder, the
// build's and the install's list of the files written back, and the fill of a user's
// folder.

#include "formats/DataFiles.h"
#include "formats/DataPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(DataFileKind)

class TestDataFiles : public QObject
{
    Q_OBJECT
private slots:
    void everyBundledFileHasItsRow();
    void everyBundledRowIsInTheDataFolder();
    void buildAndInstallKeepTheFilesWrittenBack();
    void fileBelongsToItsFirstRow_data();
    void fileBelongsToItsFirstRow();
    void fillCopiesNoFileTheGameMakes();
};

namespace {

QString sourceData()
{
    return QStringLiteral(VIKTORINA_SOURCE_DATA);
}

QStringList bundledFiles()
{
    QStringList files;
    const QDir root(sourceData());
    QDirIterator it(sourceData(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

bool isFamily(const DataFile& file)
{
    return QLatin1String(file.path).contains(u'*');
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

} // namespace

void TestDataFiles::everyBundledFileHasItsRow()
{
    const QStringList files = bundledFiles();
    QVERIFY(files.size() > 600);
    for (const QString& relative : files) {
        const DataFile* file = dataFileAt(relative);
        QVERIFY2(file, qPrintable(relative + QStringLiteral(" has no row")));
        QVERIFY2(file->bundled, qPrintable(relative + QStringLiteral(" is bundled, and its row says it is not")));
    }
}

void TestDataFiles::everyBundledRowIsInTheDataFolder()
{
    const QStringList files = bundledFiles();
    for (const DataFile& file : dataFiles()) {
        if (!file.bundled)
            continue;
        const bool found = std::any_of(files.begin(), files.end(),
                                       [&file](const QString& relative) { return dataFileAt(relative) == &file; });
        QVERIFY2(found, file.path);
        if (!isFamily(file))
            QCOMPARE(&dataFileOf(file.kind), &file);
    }
}

void TestDataFiles::buildAndInstallKeepTheFilesWrittenBack()
{
    QFile list(sourceData() + QStringLiteral("/../cmake/PlayedFiles.cmake"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(list.readAll());
    const QRegularExpressionMatch set =
        QRegularExpression(QStringLiteral(R"(set\(VIKTORINA_PLAYED_FILES\s+([^)]*)\))")).match(text);
    QVERIFY(set.hasMatch());
    const QStringList inCMake = set.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);

    QStringList writtenBack;
    for (const DataFile& file : dataFiles()) {
        if (file.kept())
            writtenBack << QLatin1String(file.path);
    }
    QCOMPARE(inCMake, writtenBack);
}

void TestDataFiles::fileBelongsToItsFirstRow_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("named");
    QTest::addColumn<DataFileKind>("kind");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<bool>("kept");

    QTest::newRow("text table") << QStringLiteral("system/main/textsKV.bt") << true << DataFileKind::TextTable
                                << fileLimits::kTextTable << false;
    QTest::newRow("question") << QStringLiteral("questions/L15/41.qs") << true << DataFileKind::Question
                              << fileLimits::kQuestion << false;
    QTest::newRow("music list beside the music")
        << QStringLiteral("system/sounds/config.bt") << true << DataFileKind::MusicList << fileLimits::kSmallFile
        << false;
    QTest::newRow("music in a folder of its own")
        << QStringLiteral("system/sounds/vals/theme.ogg") << true << DataFileKind::Music << qint64(0) << false;
    QTest::newRow("player list beside the players")
        << QStringLiteral("users/config/users.bt") << true << DataFileKind::PlayerList << fileLimits::kPlayerList
        << true;
    QTest::newRow("a player's own file") << QStringLiteral("users/Иван.bt") << true << DataFileKind::PlayerFile
                                         << qint64(0) << true;
    QTest::newRow("saved game") << QStringLiteral("save/save.bt") << true << DataFileKind::SavedGame
                                << fileLimits::kSavedGame << true;
    QTest::newRow("passwords") << QStringLiteral("system/pass/passwords.bt") << true
                               << DataFileKind::PasswordSettings << fileLimits::kSmallFile << true;
    QTest::newRow("history") << QStringLiteral("help/history.bt") << true << DataFileKind::History
                             << fileLimits::kHistory << false;
    QTest::newRow("the best results' backup") << QStringLiteral("top/best.bt.bak") << false << DataFileKind::BestTable
                                              << qint64(0) << false;
    QTest::newRow("a question outside a level") << QStringLiteral("questions/1.qs") << false
                                                << DataFileKind::Question << qint64(0) << false;
}

void TestDataFiles::fileBelongsToItsFirstRow()
{
    QFETCH(QString, relative);
    QFETCH(bool, named);
    QFETCH(DataFileKind, kind);
    QFETCH(qint64, bound);
    QFETCH(bool, kept);

    const DataFile* file = dataFileAt(relative);
    QCOMPARE(file != nullptr, named);
    if (!file)
        return;
    QCOMPARE(file->kind, kind);
    QCOMPARE(file->sizeBound, bound);
    QCOMPARE(file->kept(), kept);
}

void TestDataFiles::fillCopiesNoFileTheGameMakes()
{
    QTemporaryDir installed;
    QTemporaryDir user;
    writeFile(installed.filePath(QStringLiteral("top/best.bt")), "0\r\n");
    writeFile(installed.filePath(QStringLiteral("users/config/users.bt")), "0\r\n");
    writeFile(installed.filePath(QStringLiteral("users/Ivan.bt")), "Ivan\r\n-1\r\n");
    writeFile(installed.filePath(QStringLiteral("system/protocol.bt")), "\r\nМосква\r\nTrue");
    const QString to = user.filePath(QStringLiteral("data"));

    QCOMPARE(fillDataFolder(installed.path(), to), QString());

    QVERIFY(QFileInfo::exists(to + QStringLiteral("/top/best.bt")));
    QVERIFY(QFileInfo::exists(to + QStringLiteral("/users/config/users.bt")));
    QVERIFY(!QFileInfo::exists(to + QStringLiteral("/users/Ivan.bt")));
    QVERIFY(!QFileInfo::exists(to + QStringLiteral("/system/protocol.bt")));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
