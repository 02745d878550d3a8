// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileLimits.h"

#include <QFile>
#include <QString>
#include <QStringView>
#include <cstdint>

// Data files are single-byte text in the Cyrillic code page (windows-1251) with CR LF
// line ends. Every reader and writer of the game goes through this file.

/// Decodes windows-1251 bytes.
QString decodeCp1251(const QByteArray& bytes);

/// Encodes text as windows-1251; returns false in ok when a character has no byte there.
QByteArray encodeCp1251(const QString& text, bool* ok = nullptr);

/// Whether every character of the text can be stored in windows-1251.
bool isCp1251Encodable(const QString& text);

/// Throws the error that fits a path that cannot be opened: FolderNotFoundError when
/// its folder is missing, FileNotFoundError when only the file is, FileError otherwise.
[[noreturn]] void throwOpenError(const QString& path);

/// Whether path is there and is a regular file (through any symbolic link): not a
/// folder, a named pipe (FIFO), a device or a socket, whose reading could block or never
/// end.
bool isRegularFile(const QString& path);

/// Throws the open error of a path that is missing (see throwOpenError), and FileError
/// ("Not a regular file") for one that is there but is no regular file. Every reader
/// calls it before it opens a file.
void requireRegularFile(const QString& path);

/// Throws FileError ("Not a regular file") when an opened file is no regular file.
void requireOpenedRegular(const QFile& file);

/// Throws FileError when the file at path is larger than sizeLimit bytes: such a file
/// counts as damaged, and is never read into memory.
void checkFileSize(const QString& path, qint64 sizeLimit);

/// Reads a text file line by line. The whole file is read and released when the reader
/// is made, so no file stays open between the steps of a window.
/// A line ends at CR LF, and also at a lone LF or CR.
class TextFileReader
{
public:
    /// Opens and reads the file; throws one of the three file errors. A file larger than
    /// sizeLimit bytes (the bound of its kind, see FileLimits.h) throws FileError.
    explicit TextFileReader(const QString& path, qint64 sizeLimit = fileLimits::kSmallFile);

    /// A reader over the decoded text of the file at path, for a caller that has read the
    /// file's bytes itself and so need not read it again; path names the file in failures.
    static TextFileReader overText(const QString& path, const QString& text);

    /// The next line without its line end; throws FileError past the last line, with
    /// the number of the line that is missing.
    QString readLine();

    /// Reads a line and drops it; throws FileError past the last line.
    void skipLine() { readLine(); }

    /// Reads a line holding a 16-bit whole number (see parseInt16); a line that holds
    /// none throws FileError with its line number.
    int16_t readInt16();

    /// The number of the line read last (1 for the first line), 0 before the first.
    int lineNumber() const { return m_lineNumber; }

    /// Whether every line has been read.
    bool atEnd() const { return m_pos >= m_text.size(); }

    /// Whether the line read last was followed by a line break (false for a last
    /// line that runs to the end of the file).
    bool lastLineEnded() const { return m_lastLineEnded; }

    const QString& path() const { return m_path; }

private:
    TextFileReader() = default;

    QString m_path;
    QString m_text;
    qsizetype m_pos = 0;
    int m_lineNumber = 0;
    bool m_lastLineEnded = false;
};

/// Parses a 16-bit signed whole number strictly: optional blanks and sign, decimal
/// digits, optional blanks, in range. Throws FileError otherwise.
int16_t parseInt16(QStringView text);

/// Parses a decimal number (optional blanks, sign, digits, a point and digits) into
/// single precision. Throws FileError otherwise.
float parseSingle(QStringView text);

/// A single-precision number as the game writes it: up to seven significant digits,
/// a whole number without a decimal point ("2880", "1500.5").
QString singleToText(float value);

enum class WriteMode {
    ReplaceExisting, ///< the file must exist beforehand; it is replaced whole or not at all
    CreateOrReplace, ///< the file is created when missing, else replaced whole or not at all
    Append,          ///< the text is added at the end; the file is created when missing
};

/// Writes text in the code page. Throws one of the three file errors; a failed replace
/// leaves the old file whole. Text that the code page cannot hold is refused with
/// FileError before anything is written, and so is a file whose real place (through
/// any symbolic link) lies outside the data folder: the game writes nowhere else.
void writeTextFile(const QString& path, const QString& text, WriteMode mode);
