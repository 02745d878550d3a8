#include "LoadStage.h"

#include "Dialogs.h"
#include "formats/FileErrors.h"

bool runLoadStage(const QString& missingFileMessage, const std::function<void()>& stage)
{
    try {
        stage();
        return true;
    } catch (const FileNotFoundError&) {
        MsgBox(missingFileMessage, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
    } catch (const FileError&) {
        // A short table, a bad number or a missing folder: the stage just stops here,
        // keeping what it had applied.
    }
    return false;
}
