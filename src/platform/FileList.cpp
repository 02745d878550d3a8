#include "FileList.h"

#include "FileErrors.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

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
}

bool FileList::matches(const char* name) const
{
    if (!m_asciiPattern.isEmpty() && isAscii(name))
        return matchAscii(m_asciiPattern.constData(), name);
    // Names with letters outside ASCII, and patterns with character classes, are rare:
    // they are matched the way Qt's own name filters match them.
    return m_patternExpression.match(QFile::decodeName(name)).hasMatch();
}

void FileList::setPath(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat folderInfo {};
    if (::stat(path.constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        m_kept.remove(folder);
        throw FolderNotFoundError(QStringLiteral("Folder not found: %1").arg(QDir::toNativeSeparators(folder)));
    }
    const FolderStamp stamp{static_cast<uint64_t>(folderInfo.st_dev), static_cast<uint64_t>(folderInfo.st_ino),
                            static_cast<int64_t>(folderInfo.st_size), folderInfo.st_mtim.tv_sec,
                            folderInfo.st_mtim.tv_nsec, folderInfo.st_ctim.tv_sec, folderInfo.st_ctim.tv_nsec};
    if (const auto kept = m_kept.constFind(folder); kept != m_kept.cend() && kept->stamp == stamp) {
        m_count = kept->count;
        return;
    }

    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    m_kept.remove(folder);
    m_count = 0;
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return; // a folder that cannot be read lists nothing
    const int dirFd = ::dirfd(dir);
    // A link's target may change without the folder changing, so a folder with links
    // is read afresh each time.
    bool hasLinks = false;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' || !matches(name))
            continue; // hidden, or "." and ".."
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat info {};
            if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISLNK(info.st_mode)) {
                hasLinks = true;
                if (::fstatat(dirFd, name, &info, 0) != 0)
                    continue; // a broken link lists nothing
            }
            type = S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_REG)
            ++m_count;
    }
    ::closedir(dir);
    if (!hasLinks && folderInfo.st_mtim.tv_sec + kSettledSeconds < now.tv_sec)
        m_kept.insert(folder, KeptCount{stamp, m_count});
}
