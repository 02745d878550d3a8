// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFile.h"

#include "DataPaths.h"
#include "FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace {

constexpr auto kCodePage = "windows-1251";

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString decodeCp1251(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray encodeCp1251(const QString& text, bool* ok)
{
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    bool fine = !encoder.hasError();
    // The encoder may stand a '?' in for a character it cannot map without flagging it,
    // so a round trip decides.
    if (fine && decodeCp1251(bytes) != text)
        fine = false;
    if (ok)
        *ok = fine;
    return bytes;
}

bool isCp1251Encodable(const QString& text)
{
    bool ok = false;
    encodeCp1251(text, &ok);
    return ok;
}

void throwOpenError(const QString& path)
{
    // The system's own answer decides: a file or folder that is there but may not be
    // looked at (its permissions) is neither missing nor a missing folder.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 || errno != ENOENT)
        throw FileError(QStringLiteral("Cannot open: %1").arg(nativeName(path)));
    const QString folder = QFileInfo(path).absolutePath();
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw FolderNotFoundError(QStringLiteral("Folder not found: %1").arg(nativeName(path)));
        throw FileError(QStringLiteral("Cannot open: %1").arg(nativeName(path)));
    }
    if (!S_ISDIR(status.st_mode))
        throw FolderNotFoundError(QStringLiteral("Folder not found: %1").arg(nativeName(path)));
    throw FileNotFoundError(QStringLiteral("File not found: %1").arg(nativeName(path)));
}

bool isRegularFile(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

void requireRegularFile(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        throwOpenError(path);
    if (!S_ISREG(status.st_mode))
        throw FileError(QStringLiteral("Not a regular file: %1").arg(nativeName(path)));
}

void requireOpenedRegular(const QFile& file)
{
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode))
        throw FileError(QStringLiteral("Not a regular file: %1").arg(nativeName(file.fileName())));
}

void checkFileSize(const QString& path, qint64 sizeLimit)
{
    if (QFileInfo(path).size() > sizeLimit)
        throw FileError(QStringLiteral("Larger than %1 bytes: %2").arg(sizeLimit).arg(nativeName(path)));
}

TextFileReader::TextFileReader(const QString& path, qint64 sizeLimit) : m_path(path)
{
    // A pipe or a device is refused before it is opened: opening a pipe waits for a
    // writer, and reading a device such as /dev/zero never ends.
    requireRegularFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throwOpenError(path);
    // What was opened is looked at again, in case the name changed in between.
    requireOpenedRegular(file);
    checkFileSize(path, sizeLimit);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read: %1").arg(nativeName(path)));
    m_text = decodeCp1251(bytes);
}

TextFileReader TextFileReader::overText(const QString& path, const QString& text)
{
    TextFileReader reader;
    reader.m_path = path;
    reader.m_text = text;
    return reader;
}

QString TextFileReader::readLine()
{
    if (atEnd())
        throw FileError(QStringLiteral("Read past the end of %1").arg(nativeName(m_path)), m_lineNumber + 1);
    // Scanned through the constant data: a line can be millions of characters long, and
    // the text must not be checked for sharing at every one of them.
    const QChar* const text = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype end = m_pos;
    while (end < size && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    QString line = m_text.mid(m_pos, end - m_pos);
    m_lastLineEnded = end < size;
    if (end < size) {
        if (text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
            end += 2;
        else
            end += 1;
    }
    m_pos = end;
    ++m_lineNumber;
    return line;
}

int16_t TextFileReader::readInt16()
{
    const QString line = readLine();
    try {
        return parseInt16(line);
    } catch (const FileError& error) {
        throw FileError(QString::fromStdString(error.what()), m_lineNumber);
    }
}

namespace {

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

[[noreturn]] void notANumber(QStringView text)
{
    throw FileError(QStringLiteral("Not a number: \"%1\"").arg(text.toString()));
}

} // namespace

int16_t parseInt16(QStringView text)
{
    QStringView body = trimBlanks(text);
    bool negative = false;
    if (!body.isEmpty() && (body[0] == u'+' || body[0] == u'-')) {
        negative = body[0] == u'-';
        body = body.mid(1);
    }
    if (body.isEmpty())
        notANumber(text);
    long value = 0;
    for (QChar c : body) {
        if (c < u'0' || c > u'9')
            notANumber(text);
        value = value * 10 + (c.unicode() - u'0');
        if (value > 32768)
            notANumber(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int16_t>::max() || value < std::numeric_limits<int16_t>::min())
        notANumber(text);
    return static_cast<int16_t>(value);
}

float parseSingle(QStringView text)
{
    QStringView body = trimBlanks(text);
    qsizetype i = 0;
    if (i < body.size() && (body[i] == u'+' || body[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < body.size() && body[i].isDigit() && body[i] <= u'9') {
        ++i;
        ++digits;
    }
    if (i < body.size() && body[i] == u'.') {
        ++i;
        while (i < body.size() && body[i] >= u'0' && body[i] <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != body.size() || digits > 40)
        notANumber(text);
    bool ok = false;
    const float value = body.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        notANumber(text);
    return value;
}

QString singleToText(float value)
{
    return QString::number(value, 'g', 7);
}

namespace {

// Where a write to path would land: the canonical path of the file, or of its folder
// followed by its name when it does not exist yet. Empty for a link that leads nowhere,
// since creating through it would put a file wherever it points.
QString realWritePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return {};
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + info.fileName();
}

// The game writes its files only inside its data folder. A file there that is a
// symbolic link to somewhere else, or lies in a linked folder that leads out, is not
// written through: the write fails like any other and the outside file stays as it was.
void requireInsideDataFolder(const QString& path)
{
    const QString folder = QFileInfo(dataFolder()).canonicalFilePath();
    const QString target = realWritePath(path);
    if (folder.isEmpty() || target.isEmpty() || !target.startsWith(folder + u'/'))
        throw FileError(QStringLiteral("Outside the data folder: %1").arg(nativeName(path)));
}

} // namespace

void writeTextFile(const QString& path, const QString& text, WriteMode mode)
{
    bool encodable = false;
    const QByteArray bytes = encodeCp1251(text, &encodable);
    if (!encodable)
        throw FileError(QStringLiteral("Text cannot be stored in %1").arg(nativeName(path)));

    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throwOpenError(path);
    if (mode == WriteMode::ReplaceExisting && !info.exists())
        throwOpenError(path);
    requireInsideDataFolder(path);

    if (mode == WriteMode::Append) {
        // A pipe in the file's place would keep the game waiting for a reader at every
        // answer; what is there must be a regular file.
        if ((info.exists() || info.isSymLink()) && !isRegularFile(path))
            throw FileError(QStringLiteral("Not a regular file: %1").arg(nativeName(path)));
        // Unbuffered, so a failed write shows at once and nothing is left to flush; the
        // file is then cut back to its old end, so no torn piece of the new text stays
        // in front of whatever is added next.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            throwOpenError(path);
        const qint64 oldSize = file.size();
        if (file.write(bytes) != bytes.size()) {
            file.resize(oldSize);
            throw FileError(QStringLiteral("Cannot write: %1").arg(nativeName(path)));
        }
        return;
    }

    // The text is flushed and checked before the commit: QSaveFile commits a file whose
    // buffered bytes failed to reach the disk only at commit time (a full disk, a size
    // limit), which would put a cut-off file in place of the old one. Not committed, the
    // new file is dropped and the old one stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwOpenError(path);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(QStringLiteral("Cannot write: %1").arg(nativeName(path)));
}
