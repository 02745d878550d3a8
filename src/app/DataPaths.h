#pragma once

#include <QString>

// Every file of the game lies under the data folder beside the program, at a fixed
// relative path such as "system/main/textsKV.bt". Nothing about it is configurable.

/// The full path of a file or folder of the data folder.
QString dataPath(const QString& relative);

/// The full path of a text table in system/main/.
QString textTablePath(const QString& fileName);
