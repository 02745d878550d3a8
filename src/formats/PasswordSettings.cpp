// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PasswordSettings.h"

#include "DataFiles.h"
#include "FileErrors.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <sodium.h>

namespace {

// libsodium must be set up once before its first use; without it nothing is hashed
// or verified.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool isInteractiveArgon2idHash(const QByteArray& hash)
{
    // libsodium reads the hash as a C string: a NUL byte in the line would hide whatever
    // damage follows it.
    if (hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES) || !hash.startsWith(crypto_pwhash_STRPREFIX)
        || hash.contains('\0'))
        return false;
    // A hash with other limits is no hash this program made: a file edited by hand to
    // ask for huge limits would stall every check.
    return crypto_pwhash_str_needs_rehash(
               hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        == 0;
}

} // namespace

QString passwordSettingsPath()
{
    return dataFilePath(DataFileKind::PasswordSettings);
}

PasswordHashes readPasswordHashes(const QString& path)
{
    if (!sodiumReady())
        throw FileError(QStringLiteral("The password library cannot start"));
    TextFileReader reader(path);
    reader.skipLine();
    reader.skipLine();
    PasswordHashes hashes;
    for (QByteArray& hash : hashes) {
        hash = reader.readLine().toLatin1();
        if (!isInteractiveArgon2idHash(hash))
            throw FileError(QStringLiteral("Not a password hash in %1").arg(path), reader.lineNumber());
    }
    reader.skipLine();
    return hashes;
}

QString passwordSettingsText(const PasswordHashes& hashes)
{
    QString text = QStringLiteral("Пароли игроков Тавран, Мирдо и Зорва: хэши Argon2id, по одному в строке\r\n"
                                  "Менять программой viktorina-passwd, не вручную\r\n");
    for (const QByteArray& hash : hashes)
        text += QString::fromLatin1(hash) + QStringLiteral("\r\n");
    return text + QStringLiteral("конец\r\n");
}

bool isSixDigitPassword(const QString& text)
{
    if (text.size() != 6)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QByteArray hashPassword(const QString& password)
{
    if (!sodiumReady())
        throw FileError(QStringLiteral("The password library cannot start"));
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw FileError(QStringLiteral("Out of memory while hashing a password"));
    return QByteArray(hash);
}

bool verifyPassword(const QByteArray& hash, const QString& candidate)
{
    if (!sodiumReady() || !isInteractiveArgon2idHash(hash))
        return false;
    const QByteArray bytes = candidate.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
        == 0;
}

PasswordVerdict checkPasswordOfSettings(const QString& settingsPath, const QString& candidate)
{
    PasswordHashes hashes;
    try {
        hashes = readPasswordHashes(settingsPath);
    } catch (const FileError&) {
        // Without its settings the gate admits nobody. A file that is there but may not
        // be read is told apart, since no password typed could ever pass it.
        // A pipe or a device in its place is never opened (a pipe would wait for ever).
        QFile file(settingsPath);
        const bool present = QFileInfo::exists(settingsPath);
        return present && (!isRegularFile(settingsPath) || !file.open(QIODevice::ReadOnly))
            ? PasswordVerdict::SettingsUnreadable
            : PasswordVerdict::Refused;
    }
    for (const QByteArray& hash : hashes) {
        if (verifyPassword(hash, candidate))
            return PasswordVerdict::Accepted;
    }
    return PasswordVerdict::Refused;
}

PasswordVerdict checkReservedPlayerPassword(const QString& candidate)
{
    return checkPasswordOfSettings(passwordSettingsPath(), candidate);
}

bool isReservedPlayerPassword(const QString& candidate)
{
    return checkReservedPlayerPassword(candidate) == PasswordVerdict::Accepted;
}
