#include "FileList.h"

#include "FileErrors.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// A folder changed less than this long before it is counted may change again within the
// same tick of the file system's clock without its times moving, so its count is not
// kept. Two seconds cover the coarsest clock a folder may live on (FAT's).
constexpr int64_t kSettledSeconds = 2;

/// Lower-case ASCII, as Qt's name filters compare letters without regard to case.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

/// Matches a name against a pattern of '*' (any run of characters) and '?' (one
/// character), both in ASCII, the pattern already in lower case.
bool matchAscii(const char* pattern, const char* name)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && *pattern == lowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

bool isAscii(const char* text)
{
    for (; *text; ++text) {
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

void FileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    m_kept.clear();
    m_patternExpression = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    const bool simple = std::all_of(pattern.cbegin(), pattern.cend(), [](QChar c) {
        return c.unicode() < 0x80 && c != u'[' && c != u']' && c != u'\\';
    });
    m_asciiPattern = simple ? pattern.toLatin1().toLower() : QByteArray();
    const QByteArray tail = m_asciiPattern.mid(1);
    const bool suffixOnly = m_asciiPattern.startsWith('*') && !tail.contains('*') && !tail.contains('?');
    m_asciiSuffix = suffixOnly ? tail : QByteArray();
}

bool FileList::matches(const char* name) const
{
    if (!m_asciiSuffix.isEmpty()) {
        // "*.qs": only the end of the name counts, read backwards. A name too short in
        // bytes is too short in letters; while its last bytes are ASCII, each is one
        // letter, so the first that differs from the tail settles it.
        const qsizetype tailLength = m_asciiSuffix.size();
        const qsizetype length = qsizetype(std::strlen(name));
        if (length < tailLength)
            return false;
        const char* end = name + (length - tailLength);
        qsizetype i = tailLength;
        while (i > 0 && static_cast<unsigned char>(end[i - 1]) < 0x80) {
            --i;
            if (lowerAscii(end[i]) != m_asciiSuffix[i])
                return false;
        }
        if (i == 0)
            return true;
    } else if (!m_asciiPattern.isEmpty() && isAscii(name)) {
        return matchAscii(m_asciiPattern.constData(), name);
    }
    // Names with letters outside ASCII, and patterns with character classes, are rare:
    // they are matched the way Qt's own name filters match them.
    return m_patternExpression.match(QFile::decodeName(name)).hasMatch();
}

FileList::FolderStamp FileList::stampOf(const struct stat& info)
{
    return FolderStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                       static_cast<int64_t>(info.st_size), info.st_mtim.tv_sec, info.st_mtim.tv_nsec,
                       info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

QList<FileList::KeptCount>::iterator FileList::keptPlace(const QString& folder)
{
    return std::lower_bound(m_kept.begin(), m_kept.end(), folder,
                            [](const KeptCount& kept, const QString& other) { return kept.folder < other; });
}

void FileList::setPath(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat folderInfo {};
    if (const auto kept = keptPlace(folder); kept != m_kept.end() && kept->folder == folder) {
        if (::stat(path.constData(), &folderInfo) == 0 && S_ISDIR(folderInfo.st_mode)
            && stampOf(folderInfo) == kept->stamp) {
            m_count = kept->count;
            return;
        }
        m_kept.erase(kept);
    }

    // The folder is opened once, and its times are those of the very folder read, so a
    // folder put in its place meanwhile cannot lend its times to this count.
    m_count = 0;
    const int folderFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        if (::stat(path.constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
            throw FolderNotFoundError(QStringLiteral("Folder not found: %1").arg(QDir::toNativeSeparators(folder)));
        return; // a folder that cannot be read lists nothing
    }
    if (::fstat(folderFd, &folderInfo) != 0) {
        ::close(folderFd);
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The folder's stream takes over the descriptor, and closes it.
    DIR* stream = ::fdopendir(folderFd);
    if (!stream) {
        ::close(folderFd);
        return;
    }
    // A link's target may change without the folder changing, so a folder with links
    // is read afresh each time.
    bool hasLinks = false;
    // readdir tells a failure from the end only through errno.
    errno = 0;
    while (const dirent* entry = ::readdir(stream)) {
        const char* name = entry->d_name;
        if (name[0] == '.' || !matches(name))
            continue; // hidden, or "." and ".."
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat info {};
            if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISLNK(info.st_mode)) {
                hasLinks = true;
                if (::fstatat(folderFd, name, &info, 0) != 0)
                    continue; // a broken link lists nothing
            }
            type = S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_REG)
            ++m_count;
        errno = 0;
    }
    // A folder whose reading failed part-way is counted as far as it was read, and read
    // afresh for the next question rather than kept at that count.
    const bool readToTheEnd = errno == 0;
    ::closedir(stream);
    if (readToTheEnd && !hasLinks && folderInfo.st_mtim.tv_sec + kSettledSeconds < now.tv_sec)
        m_kept.insert(keptPlace(folder), KeptCount{folder, stampOf(folderInfo), m_count});
}
