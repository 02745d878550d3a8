#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <cstdint>

struct stat;

/// The invisible file list of the main window: the number of ordinary files of a
/// folder that match a pattern (letter case aside, as Qt's name filters match).
/// Hidden files are not counted; a link to an ordinary file is.
///
/// A folder is opened once and read with one light pass over its entries, and its count
/// is kept while the folder stays as it was: the next count of it costs one stat. A file
/// added to the folder or removed from it changes the folder's times, so it is seen by the
/// next count.
class FileList
{
public:
    FileList() { setPattern(m_pattern); }

    /// The pattern of the names counted ("*.qs"); a count kept for another one is dropped.
    void setPattern(const QString& pattern);

    /// Points the list at a folder and counts its files; throws FolderNotFoundError when
    /// the folder does not exist.
    void setPath(const QString& folder);

    int listCount() const { return m_count; }

private:
    /// What one stat tells of a folder; any entry added, removed or renamed changes it.
    struct FolderStamp
    {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedSeconds = 0;
        int64_t modifiedNanoseconds = 0;
        int64_t changedSeconds = 0;
        int64_t changedNanoseconds = 0;

        bool operator==(const FolderStamp&) const = default;
    };
    struct KeptCount
    {
        QString folder;
        FolderStamp stamp;
        int count = 0;
    };

    static FolderStamp stampOf(const struct stat& info);
    bool matches(const char* name) const;
    QList<KeptCount>::iterator keptPlace(const QString& folder);

    QString m_pattern = QStringLiteral("*.*");
    QByteArray m_asciiPattern; // the pattern, lower case, when only '*' and '?' are special in it
    QByteArray m_asciiSuffix;  // ".qs" of "*.qs": its tail, when it is '*' and a tail with neither
    QRegularExpression m_patternExpression;
    int m_count = 0;
    // Ordered by folder. A list rather than a hash table or a tree: its first insertion,
    // made by the first count of a game, costs one small allocation, and a bank of many
    // levels is still searched in a few steps.
    QList<KeptCount> m_kept;
};
