#include "formats/FileErrors.h"
#include "formats/PasswordSettings.h"
#include "formats/TextFile.h"
#include "support/Fixture.h"

#include <QtTest>

class tst_PasswordSettings : public QObject
{
    Q_OBJECT

private slots:
    void bundledSettingsHoldTheDefaultPasswordsInOrder();
    void settingsTextRoundTripsInTheCodePage();
    void readingTellsMissingFileFromMissingFolder();
    void sixDigitForm_data();
    void sixDigitForm();
    void verifyingIsExact();
    void hashesAreSaltedAndNeverHoldThePassword();
};

void tst_PasswordSettings::bundledSettingsHoldTheDefaultPasswordsInOrder()
{
    const PasswordHashes hashes
        = readPasswordHashes(QStringLiteral(VIKTORINA_SOURCE_DATA) + QStringLiteral("/system/pass/passwords.bt"));
    QVERIFY(verifyPassword(hashes[0], QStringLiteral("111111")));
    QVERIFY(verifyPassword(hashes[1], QStringLiteral("222222")));
    QVERIFY(verifyPassword(hashes[2], QStringLiteral("333333")));
    QVERIFY(!verifyPassword(hashes[0], QStringLiteral("222222")));

    // The game's own check admits them from a copy of the bundled data.
    Fixture fixture;
    fixture.copyBundledData();
    QVERIFY(isReservedPlayerPassword(QStringLiteral("333333")));
}

void tst_PasswordSettings::settingsTextRoundTripsInTheCodePage()
{
    const PasswordHashes hashes { hashPassword(QStringLiteral("101010")), hashPassword(QStringLiteral("202020")),
        hashPassword(QStringLiteral("303030")) };
    Fixture fixture;
    fixture.makeFolder(QStringLiteral("system/pass"));
    writeTextFile(passwordSettingsPath(), passwordSettingsText(hashes), WriteMode::CreateOrReplace);

    QCOMPARE(readPasswordHashes(passwordSettingsPath()), hashes);
    const QByteArray bytes = fixture.bytes(QStringLiteral("system/pass/passwords.bt"));
    QCOMPARE(bytes.count("\r\n"), 6);
    QCOMPARE(bytes.count('\n'), 6);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.split('\n')[2], hashes[0] + '\r');
    QVERIFY(!bytes.contains("101010"));
}

void tst_PasswordSettings::readingTellsMissingFileFromMissingFolder()
{
    Fixture fixture;
    QVERIFY_THROWS_EXCEPTION(FolderNotFoundError, readPasswordHashes(passwordSettingsPath()));
    fixture.makeFolder(QStringLiteral("system/pass"));
    QVERIFY_THROWS_EXCEPTION(FileNotFoundError, readPasswordHashes(passwordSettingsPath()));
    QVERIFY(!isReservedPlayerPassword(QString()));
}

void tst_PasswordSettings::sixDigitForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isPassword");
    QTest::newRow("six digits") << QStringLiteral("123456") << true;
    QTest::newRow("zeros") << QStringLiteral("000000") << true;
    QTest::newRow("five digits") << QStringLiteral("12345") << false;
    QTest::newRow("seven digits") << QStringLiteral("1234567") << false;
    QTest::newRow("a letter") << QStringLiteral("12a456") << false;
    QTest::newRow("a space") << QStringLiteral("12345 ") << false;
    QTest::newRow("a sign") << QStringLiteral("-12345") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("full-width digits") << QStringLiteral("１２３４５６") << false;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٢٣٤٥٦") << false;
}

void tst_PasswordSettings::sixDigitForm()
{
    QFETCH(QString, text);
    QFETCH(bool, isPassword);
    QCOMPARE(isSixDigitPassword(text), isPassword);
}

void tst_PasswordSettings::verifyingIsExact()
{
    const QByteArray hash = hashPassword(QStringLiteral("123456"));
    QVERIFY(verifyPassword(hash, QStringLiteral("123456")));
    QVERIFY(!verifyPassword(hash, QStringLiteral("123456 ")));
    QVERIFY(!verifyPassword(hash, QStringLiteral(" 123456")));
    QVERIFY(!verifyPassword(hash, QStringLiteral("12345")));
    QVERIFY(!verifyPassword(hash.left(hash.size() - 1), QStringLiteral("123456")));
}

void tst_PasswordSettings::hashesAreSaltedAndNeverHoldThePassword()
{
    const QByteArray first = hashPassword(QStringLiteral("654321"));
    const QByteArray second = hashPassword(QStringLiteral("654321"));
    QVERIFY(first != second);
    QVERIFY(first.startsWith("$argon2id$"));
    QVERIFY(!first.contains("654321"));
}

QTEST_GUILESS_MAIN(tst_PasswordSettings)
#include "tst_PasswordSettings.moc"
