#pragma once

#include <QString>

/// The folder that holds the program file; the data folder lies in it.
QString AppDir();

namespace seams {

/// Makes another folder the application directory (a test's fixture); empty restores it.
void setAppDir(const QString& folder);

} // namespace seams
