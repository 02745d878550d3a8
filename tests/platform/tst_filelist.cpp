// The question file count: which entries of a folder count as "*.qs" files, and that a
// count kept for an unchanged folder never hides a file added or removed.

#include "platform/FileErrors.h"
#include "platform/FileList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestFileList : public QObject
{
    Q_OBJECT
private slots:
    void countsOrdinaryVisibleFilesMatchingThePattern_data();
    void countsOrdinaryVisibleFilesMatchingThePattern();
    void missingFolderIsReportedApart_data();
    void missingFolderIsReportedApart();
    void fileAddedToOrRemovedFromASettledFolderIsCounted();
    void folderTimeSetBackAfterAnAddedFileStillCountsIt();
    void linkedFileThatGoesAwayIsNoLongerCounted();
    void anotherPatternCountsAfresh();
};

namespace {

void writeFile(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("x\r\n");
}

/// Sets a folder's modification time back, as for a bank copied long ago.
void settle(const QString& folder, int secondsAgo = 3600)
{
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= secondsAgo;
    times[1] = times[0];
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0);
}

int countOf(FileList& list, const QString& folder)
{
    list.setPath(folder);
    return list.listCount();
}

/// What Qt's own listing counts, the count the game has always used.
int qtCount(const QString& folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.qs")}, QDir::Files | QDir::NoDotAndDotDot).size());
}

} // namespace

void TestFileList::countsOrdinaryVisibleFilesMatchingThePattern_data()
{
    // Each entry: "f:name" an ordinary file, "d:name" a folder, "l:name>target" a link,
    // "p:name" a named pipe.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("count");
    QTest::newRow("numbered questions") << QStringList{"f:1.qs", "f:2.qs", "f:3.qs"} << 3;
    QTest::newRow("empty folder") << QStringList{} << 0;
    QTest::newRow("other names")
        << QStringList{"f:1.qs", "f:2.txt", "f:3.qs.bak", "f:qs", "f:4qs", "f:.qs.x", "f:5.q"} << 1;
    QTest::newRow("letter case aside") << QStringList{"f:1.QS", "f:2.Qs", "f:3.qS"} << 3;
    QTest::newRow("hidden files") << QStringList{"f:1.qs", "f:.2.qs", "f:.qs"} << 1;
    QTest::newRow("folders and pipes") << QStringList{"f:1.qs", "d:2.qs", "p:3.qs"} << 1;
    QTest::newRow("links") << QStringList{"f:1.qs", "f:target", "l:2.qs>target", "l:3.qs>missing", "d:dir",
                                          "l:4.qs>dir"}
                           << 2;
    QTest::newRow("names outside ASCII")
        << QStringList{"f:вопрос.qs", "f:ВОПРОС.QS", "f:вопрос.txt", "f:1.qs"} << 3;
}

void TestFileList::countsOrdinaryVisibleFilesMatchingThePattern()
{
    QFETCH(QStringList, entries);
    QFETCH(int, count);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L1");
    QVERIFY(QDir().mkdir(folder));
    for (const QString& entry : entries) {
        const QString name = entry.mid(2).section(u'>', 0, 0);
        const QString path = folder + u'/' + name;
        switch (entry[0].unicode()) {
        case 'f': writeFile(path); break;
        case 'd': QVERIFY(QDir().mkdir(path)); break;
        case 'p': QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0); break;
        case 'l': QVERIFY(QFile::link(entry.section(u'>', 1), path)); break;
        }
    }
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    QCOMPARE(countOf(list, folder), count);
    QCOMPARE(qtCount(folder), count);
    // The same answer again, now from a settled folder whose count may be kept.
    settle(folder);
    QCOMPARE(countOf(list, folder), count);
    QCOMPARE(countOf(list, folder), count);
}

void TestFileList::missingFolderIsReportedApart_data()
{
    QTest::addColumn<bool>("fileInPlace");
    QTest::newRow("nothing there") << false;
    QTest::newRow("a file in place of the folder") << true;
}

void TestFileList::missingFolderIsReportedApart()
{
    QFETCH(bool, fileInPlace);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L1");
    if (fileInPlace)
        writeFile(folder);
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, list.setPath(folder));

    // A folder that appears later is counted; one that goes again is missing again.
    QFile::remove(folder);
    QVERIFY(QDir().mkdir(folder));
    writeFile(folder + QStringLiteral("/1.qs"));
    settle(folder);
    QCOMPARE(countOf(list, folder), 1);
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, list.setPath(folder));
}

void TestFileList::fileAddedToOrRemovedFromASettledFolderIsCounted()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L2");
    QVERIFY(QDir().mkdir(folder));
    for (int n = 1; n <= 3; ++n)
        writeFile(folder + QStringLiteral("/%1.qs").arg(n));
    settle(folder);
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    QCOMPARE(countOf(list, folder), 3);
    QCOMPARE(countOf(list, folder), 3);

    writeFile(folder + QStringLiteral("/4.qs"));
    QCOMPARE(countOf(list, folder), 4);
    settle(folder);
    QCOMPARE(countOf(list, folder), 4);
    QCOMPARE(countOf(list, folder), 4);

    QVERIFY(QFile::remove(folder + QStringLiteral("/4.qs")));
    QVERIFY(QFile::remove(folder + QStringLiteral("/3.qs")));
    QCOMPARE(countOf(list, folder), 2);
    settle(folder, 7200);
    QCOMPARE(countOf(list, folder), 2);

    // A file renamed to a name of the pattern, or away from it.
    QVERIFY(QFile::rename(folder + QStringLiteral("/2.qs"), folder + QStringLiteral("/2.txt")));
    QCOMPARE(countOf(list, folder), 1);
    settle(folder);
    QVERIFY(QFile::rename(folder + QStringLiteral("/2.txt"), folder + QStringLiteral("/2.qs")));
    QCOMPARE(countOf(list, folder), 2);
}

void TestFileList::folderTimeSetBackAfterAnAddedFileStillCountsIt()
{
    // An archiver that restores the folder's old time after unpacking one more file into
    // it leaves the modification time as it was; the change time still moves.
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L3");
    QVERIFY(QDir().mkdir(folder));
    writeFile(folder + QStringLiteral("/1.qs"));
    settle(folder, 3600);
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    QCOMPARE(countOf(list, folder), 1);

    struct stat before {};
    QVERIFY(::stat(QFile::encodeName(folder).constData(), &before) == 0);
    writeFile(folder + QStringLiteral("/2.qs"));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0);
    QCOMPARE(countOf(list, folder), 2);
}

void TestFileList::linkedFileThatGoesAwayIsNoLongerCounted()
{
    // The link's target lies outside the folder, so removing it leaves the folder as it was.
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L4");
    QVERIFY(QDir().mkdir(folder));
    writeFile(folder + QStringLiteral("/1.qs"));
    writeFile(dir.path() + QStringLiteral("/elsewhere.qs"));
    QVERIFY(QFile::link(dir.path() + QStringLiteral("/elsewhere.qs"), folder + QStringLiteral("/2.qs")));
    settle(folder);
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    QCOMPARE(countOf(list, folder), 2);
    QVERIFY(QFile::remove(dir.path() + QStringLiteral("/elsewhere.qs")));
    QCOMPARE(countOf(list, folder), 1);
}

void TestFileList::anotherPatternCountsAfresh()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L5");
    QVERIFY(QDir().mkdir(folder));
    for (const char* name : {"1.qs", "2.qs", "notes.txt"})
        writeFile(folder + u'/' + QLatin1String(name));
    settle(folder);
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    QCOMPARE(countOf(list, folder), 2);
    list.setPattern(QStringLiteral("*.txt"));
    QCOMPARE(countOf(list, folder), 1);
    list.setPattern(QStringLiteral("?.*"));
    QCOMPARE(countOf(list, folder), 2);
    list.setPattern(QStringLiteral("[12].qs"));
    QCOMPARE(countOf(list, folder), 2);
}

QTEST_GUILESS_MAIN(TestFileList)
#include "tst_filelist.moc"
