// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolderStart.h"

#include "formats/DataPaths.h"
#include "platform/Dialogs.h"

#include <QTextStream>

bool openGameDataFolder(const QString& option, QTextStream& err)
{
    QString problem;
    const QString folder = chooseDataFolder(option, DataFolderFill::FromInstalledCopy, &problem);
    // A fill that failed says why; otherwise the folder itself may be unusable. Either
    // way the game would open its windows with their design captions and nothing else.
    if (problem.isEmpty())
        problem = dataFolderProblem(folder);
    if (problem.isEmpty())
        return true;
    err << QStringLiteral("viktorina: ") << problem << u'\n';
    err.flush();
    MsgBox(
        problem.left(1).toUpper() + problem.mid(1) + u'.', MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
    return false;
}
