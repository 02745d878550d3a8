#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The passwords of the reserved players are settings, kept in data/system/pass/passwords.bt
// as Argon2id hashes (libsodium, interactive limits), never as the passwords themselves.
// The file is in the code page with CR LF, like every data file:
//   line 1, 2   headers, skipped
//   line 3..5   the hashes of the first, second and third password
//   line 6      a closing line that must be present, so a cut file counts as damaged
// A password is hashed as its UTF-8 text. The tool viktorina-passwd changes them.

/// The three password hashes, first to third.
using PasswordHashes = std::array<QByteArray, 3>;

/// The path of the password settings file.
QString passwordSettingsPath();

/// Reads the hashes from a settings file. Throws one of the file errors; a line that is
/// not an Argon2id hash made with the interactive limits is a FileError.
PasswordHashes readPasswordHashes(const QString& path);

/// The text of a settings file holding these hashes.
QString passwordSettingsText(const PasswordHashes& hashes);

/// Whether the text has the form of a reserved-player password: six decimal digits.
bool isSixDigitPassword(const QString& text);

/// Hashes a password for the settings file. Throws FileError when hashing fails.
QByteArray hashPassword(const QString& password);

/// Whether the candidate is the password of the hash, compared exactly.
bool verifyPassword(const QByteArray& hash, const QString& candidate);

/// What the gate makes of a candidate password.
enum class PasswordVerdict {
    Accepted,           ///< it is one of the three configured passwords
    Refused,            ///< it is none of them, or the settings file is missing or damaged
    SettingsUnreadable, ///< the settings file is there but may not be read
};

/// Tries the candidate against the three passwords of a settings file, first to third;
/// the check stops at the first that matches. A settings file that is missing, damaged
/// or unreadable admits nobody. Each hash tried costs a deliberately slow verification,
/// so a window calls this off its own thread.
PasswordVerdict checkPasswordOfSettings(const QString& settingsPath, const QString& candidate);

/// The same for the settings file of the data folder.
PasswordVerdict checkReservedPlayerPassword(const QString& candidate);

/// Whether the candidate matches one of the three configured passwords, as
/// checkReservedPlayerPassword says.
bool isReservedPlayerPassword(const QString& candidate);
