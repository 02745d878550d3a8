#include "LoginData.h"
#include "formats/FileErrors.h"
#include "formats/PlayerFiles.h"
#include "players/PlayerNameValidator.h"
#include "support/Fixture.h"

#include <QDir>
#include <QtTest>

using namespace logindata;

class tst_PlayerFiles : public QObject
{
    Q_OBJECT

private slots:
    void playerListTextEndsEveryLine_data();
    void playerListTextEndsEveryLine();
    void listReaderKeepsNamesBeforeAGap();
    void listReaderTellsMissingFileFromMissingFolder();
    void listWithALineBreakInANameIsNotWritten();
    void unsafeNamesNeverBecomePaths_data();
    void unsafeNamesNeverBecomePaths();
    void dotNamesMakeOrdinaryPlayerFiles_data();
    void dotNamesMakeOrdinaryPlayerFiles();
    void validatorAcceptsOnlyWhatTheFilesCanHold_data();
    void validatorAcceptsOnlyWhatTheFilesCanHold();
};

void tst_PlayerFiles::playerListTextEndsEveryLine_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QStringList() << QStringLiteral("0\r\n");
    QTest::newRow("reserved") << kReserved << QStringLiteral("3\r\nТавран\r\nМирдо\r\nЗорва\r\n");
    QTest::newRow("as typed") << QStringList { QStringLiteral(" Вася "), QString() }
                              << QStringLiteral("2\r\n Вася \r\n\r\n");
}

void tst_PlayerFiles::playerListTextEndsEveryLine()
{
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QCOMPARE(playerListText(names), text);
}

void tst_PlayerFiles::listReaderKeepsNamesBeforeAGap()
{
    Fixture fixture;
    fixture.writeLines(QStringLiteral("users/config/users.bt"), { QStringLiteral("3"), QStringLiteral("Петя") });
    QStringList names;
    QVERIFY_THROWS_EXCEPTION(FileError, readPlayerList([&](const QString& name) { names << name; }));
    QCOMPARE(names, QStringList { QStringLiteral("Петя") });

    // Lines after the count's last name are not read.
    fixture.writeLines(QStringLiteral("users/config/users.bt"),
        { QStringLiteral("1"), QStringLiteral("Петя"), QStringLiteral("Маша") });
    names.clear();
    readPlayerList([&](const QString& name) { names << name; });
    QCOMPARE(names, QStringList { QStringLiteral("Петя") });
}

void tst_PlayerFiles::listReaderTellsMissingFileFromMissingFolder()
{
    Fixture fixture;
    const auto ignore = [](const QString&) {};
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, readPlayerList(ignore));
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, writePlayerFile(QStringLiteral("Петя"), 0));
    fixture.makeFolder(QStringLiteral("users/config"));
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, readPlayerList(ignore));
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, writePlayerList({}));
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, writeLastPlayer(-1));
    QVERIFY(!fixture.exists(QStringLiteral("users/config/users.bt")));
    QVERIFY(!fixture.exists(QStringLiteral("users/config/config.bt")));
}

void tst_PlayerFiles::listWithALineBreakInANameIsNotWritten()
{
    Fixture fixture;
    fixture.writeLines(QStringLiteral("users/config/users.bt"), { QStringLiteral("1"), QStringLiteral("Петя") });
    const QByteArray before = fixture.bytes(QStringLiteral("users/config/users.bt"));
    for (const QString& name : { QStringLiteral("Ма\r\nша"), QStringLiteral("Ма\nша"), QStringLiteral("Ма\rша") }) {
        QVERIFY_THROWS_EXCEPTION(FileError, writePlayerList({ QStringLiteral("Петя"), name }));
        QCOMPARE(fixture.bytes(QStringLiteral("users/config/users.bt")), before);
    }
}

void tst_PlayerFiles::unsafeNamesNeverBecomePaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("backslash") << QStringLiteral("..\\x");
    QTest::newRow("slash") << QStringLiteral("../x");
    QTest::newRow("absolute") << QStringLiteral("/tmp/x");
    QTest::newRow("drive") << QStringLiteral("C:x");
    QTest::newRow("line break") << QStringLiteral("Пе\nтя");
    QTest::newRow("outside the code page") << QStringLiteral("漢字");
}

void tst_PlayerFiles::unsafeNamesNeverBecomePaths()
{
    QFETCH(QString, name);
    Fixture fixture;
    fixture.makeFolder(QStringLiteral("users/config"));
    const auto before = treeSnapshot(fixture);
    try {
        writePlayerFile(name, 0);
        QFAIL("the name was written");
    } catch (const FileNotFoundError&) {
        QFAIL("an unsafe name must not count as a missing file");
    } catch (const FileError&) {
    }
    QCOMPARE(treeSnapshot(fixture), before);
}

void tst_PlayerFiles::dotNamesMakeOrdinaryPlayerFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("users/..bt");
    QTest::newRow("two dots") << QStringLiteral("..") << QStringLiteral("users/...bt");
}

void tst_PlayerFiles::dotNamesMakeOrdinaryPlayerFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    Fixture fixture;
    fixture.makeFolder(QStringLiteral("users/config"));
    QVERIFY(isSafePlayerFileName(name));
    writePlayerFile(name, 4);
    QCOMPARE(fixture.bytes(file), QByteArray(name.toLatin1() + "\r\n4\r\n"));
    QStringList inUsers = QDir(fixture.path(QStringLiteral("users"))).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(inUsers, QStringList{file.mid(6)});
}

void tst_PlayerFiles::validatorAcceptsOnlyWhatTheFilesCanHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("Cyrillic") << QStringLiteral("Ёлкин Пётр") << true;
    QTest::newRow("code-page signs") << QStringLiteral("№ € «»") << true;
    QTest::newRow("path signs") << QStringLiteral("a\\b/c:d") << true; // refused later, at the login
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("Chinese") << QStringLiteral("漢") << false;
    QTest::newRow("accented Latin") << QStringLiteral("é") << false;
    QTest::newRow("emoji") << QStringLiteral("🙂") << false;
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
}

void tst_PlayerFiles::validatorAcceptsOnlyWhatTheFilesCanHold()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    PlayerNameValidator validator;
    int pos = 0;
    QCOMPARE(validator.validate(text, pos), acceptable ? QValidator::Acceptable : QValidator::Invalid);
}

QTEST_MAIN(tst_PlayerFiles)
#include "tst_PlayerFiles.moc"
