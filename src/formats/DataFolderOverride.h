#pragma once

#include "DataPaths.h"

#include <QString>

/// Points the game's readers at another data folder while it lives (see setDataFolder),
/// so a tool reads the folder it works on with the game's own readers and paths.
class DataFolderOverride
{
public:
    explicit DataFolderOverride(const QString& folder)
        : m_previous(setDataFolder(folder))
    {
    }
    ~DataFolderOverride() { setDataFolder(m_previous); }

    DataFolderOverride(const DataFolderOverride&) = delete;
    DataFolderOverride& operator=(const DataFolderOverride&) = delete;

private:
    QString m_previous;
};
