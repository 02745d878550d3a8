// The question file count: which entries of a folder count as "*.qs" files, and that a
// count kept for an unchanged folder never hides a file added or removed.

#include "formats/FileErrors.h"
#include "formats/FileList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder's reading can be made to fail part-way, as on a failing disk: this program's
// readdir stands in front of the C library's. The number of entries read before the
// reading fails; -1 when it does not fail.
static int g_entriesBeforeFailure = -1;

extern "C" dirent* readdir(DIR* stream)
{
    using Read = dirent* (*)(DIR*);
    static const auto read = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "readdir"));
    if (g_entriesBeforeFailure == 0) {
        errno = EIO;
        return nullptr;
    }
    if (g_entriesBeforeFailure > 0)
        --g_entriesBeforeFailure;
    return read(stream);
}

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
    void eachFolderKeepsItsOwnCount();
    void linkedFileThatGoesAwayIsNoLongerCounted();
    void anotherPatternCountsAfresh();
    void folderWhoseReadingFailedIsReadAfresh();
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
    // The long s "ſ" is an s, letter case aside, but no other letter.
    QTest::newRow("ends outside ASCII") << QStringList{"f:1.qſ", "f:2.Qſ", "f:3.ſs", "f:4.qsſ", "f:5.qs"} << 3;
    // More names than one read of the folder brings in.
    QStringList many;
    for (int n = 1; n <= 1500; ++n)
        many << QStringLiteral("f:%1.qs").arg(n) << QStringLiteral("f:%1.txt").arg(n);
    QTest::newRow("thousands of names") << many << 1500;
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
    // What stands in place of the folder: nothing, a file or a named pipe (which must
    // not be opened, as opening it waits for a writer).
    QTest::addColumn<QChar>("inPlace");
    QTest::newRow("nothing there") << QChar();
    QTest::newRow("a file in place of the folder") << QChar(u'f');
    QTest::newRow("a pipe in place of the folder") << QChar(u'p');
}

void TestFileList::missingFolderIsReportedApart()
{
    QFETCH(QChar, inPlace);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L1");
    if (inPlace == u'f')
        writeFile(folder);
    if (inPlace == u'p')
        QVERIFY(::mkfifo(QFile::encodeName(folder).constData(), 0600) == 0);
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

void TestFileList::eachFolderKeepsItsOwnCount()
{
    // The levels of a game, counted in turn, each one settled; then one gains a file and
    // another loses one.
    QTemporaryDir dir;
    const QStringList levels{"L1", "L10", "L2", "L3"};
    for (const QString& level : levels) {
        const QString folder = dir.path() + u'/' + level;
        QVERIFY(QDir().mkdir(folder));
        for (int n = 1; n <= level.mid(1).toInt(); ++n)
            writeFile(folder + QStringLiteral("/%1.qs").arg(n));
        settle(folder);
    }
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));
    for (const QString& level : QStringList{"L3", "L1", "L10", "L2", "L1", "L3", "L2", "L10"})
        QCOMPARE(countOf(list, dir.path() + u'/' + level), level.mid(1).toInt());

    writeFile(dir.path() + QStringLiteral("/L2/3.qs"));
    QVERIFY(QFile::remove(dir.path() + QStringLiteral("/L10/10.qs")));
    const QList<int> expected{1, 9, 3, 3};
    for (int round = 0; round < 2; ++round) {
        for (qsizetype i = 0; i < levels.size(); ++i)
            QCOMPARE(countOf(list, dir.path() + u'/' + levels[i]), expected[i]);
        settle(dir.path() + QStringLiteral("/L2"));
        settle(dir.path() + QStringLiteral("/L10"));
    }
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

void TestFileList::folderWhoseReadingFailedIsReadAfresh()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/L3");
    QVERIFY(QDir().mkdir(folder));
    // Names enough for the failure to come part-way.
    for (int n = 1; n <= 2000; ++n)
        writeFile(folder + QStringLiteral("/%1.qs").arg(n));
    settle(folder);
    FileList list;
    list.setPattern(QStringLiteral("*.qs"));

    g_entriesBeforeFailure = 500;
    const int partial = countOf(list, folder);
    g_entriesBeforeFailure = -1;
    QVERIFY2(partial > 0 && partial < 2000, qPrintable(QString::number(partial)));
    // The count of the failed reading is not kept for the unchanged folder.
    QCOMPARE(countOf(list, folder), 2000);
    QCOMPARE(countOf(list, folder), 2000);
}

QTEST_GUILESS_MAIN(TestFileList)
#include "tst_filelist.moc"
