#pragma once

#include <QString>

/// The invisible file list of the main window: the number of ordinary files of a
/// folder that match a pattern. Hidden files are not counted.
class FileList
{
public:
    void setPattern(const QString& pattern) { m_pattern = pattern; }

    /// Points the list at a folder and counts its files; throws FolderNotFoundError when
    /// the folder does not exist.
    void setPath(const QString& folder);

    int listCount() const { return m_count; }

private:
    QString m_pattern = QStringLiteral("*.*");
    int m_count = 0;
};
