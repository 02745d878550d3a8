// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFile.h"

#include "DataPaths.h"
#include "FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace {

// The upper half of windows-1251, bytes 0x80 to 0xFF; the lower half is ASCII. Byte 0x98,
// which the code page leaves unused, stands for U+0098, as in the system's converters, so
// that every byte read is written back the same. The game converts with this table rather
// than with Qt's converter, which loads ICU and its converter data (about a megabyte) for
// a code page of 128 characters.
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C,
    0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A,
    0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9,
    0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415,
    0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431,
    0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D,
    0x044E, 0x044F,
};

/// What a character that windows-1251 has no byte for is written as: the substitute
/// control character, as the system's converters write it.
constexpr char kSubstitute = 0x1A;

/// The byte of a character of the upper half, or -1 where the code page has none.
int upperHalfByte(char16_t character)
{
    // Sorted by character once, for a binary search.
    static const std::array<std::pair<char16_t, unsigned char>, 128> byCharacter = [] {
        std::array<std::pair<char16_t, unsigned char>, 128> table {};
        for (int i = 0; i < 128; ++i)
            table[i] = { kUpperHalf[i], static_cast<unsigned char>(0x80 + i) };
        std::sort(table.begin(), table.end());
        return table;
    }();
    const auto found = std::lower_bound(byCharacter.begin(), byCharacter.end(), std::make_pair(character, uchar(0)));
    return found != byCharacter.end() && found->first == character ? found->second : -1;
}

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString decodeCp1251(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0x80 ? char16_t(code) : kUpperHalf[code - 0x80]);
    }
    return text;
}

QByteArray encodeCp1251(const QString& text, bool* ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool fine = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80) {
            bytes.append(static_cast<char>(unit));
            continue;
        }
        const int byte = upperHalfByte(unit);
        if (byte >= 0) {
            bytes.append(static_cast<char>(byte));
            continue;
        }
        // A character outside the code page, a pair of surrogates counting as one.
        fine = false;
        bytes.append(kSubstitute);
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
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
