// Inputs the fuzz targets of fuzz/ found, kept as plain tests so the faults stay mended.

#include "formats/FileErrors.h"
#include "formats/PasswordSettings.h"
#include "support/Fixture.h"

#include <QFile>
#include <QtTest>

class TestFuzzFindings : public QObject
{
    Q_OBJECT
private slots:
    void passwordHashFollowedByANulByteAndDamageIsRefused();
};

void TestFuzzFindings::passwordHashFollowedByANulByteAndDamageIsRefused()
{
    QFile bundled(QStringLiteral(VIKTORINA_SOURCE_DATA "/system/pass/passwords.bt"));
    QVERIFY(bundled.open(QIODevice::ReadOnly));
    const QByteArray good = bundled.readAll();
    QList<QByteArray> lines = good.split('\n');
    QVERIFY(lines.size() >= 6);
    QVERIFY(lines[4].startsWith("$argon2id$"));

    Fixture fx;
    fx.writeBytes(QStringLiteral("system/pass/passwords.bt"), good);
    const PasswordHashes hashes = readPasswordHashes(passwordSettingsPath());
    QCOMPARE(hashes[2] + "\r", lines[4]);

    // The third hash, a NUL byte and bytes that are no part of any hash.
    lines[4].chop(1);
    lines[4] += QByteArray("\0\0\x01\x94 damaged\r", 13);
    fx.writeBytes(QStringLiteral("system/pass/passwords.bt"), lines.join('\n'));
    QVERIFY_THROWS_EXCEPTION(FileError, readPasswordHashes(passwordSettingsPath()));
}

QTEST_MAIN(TestFuzzFindings)
#include "tst_fuzzfindings.moc"
