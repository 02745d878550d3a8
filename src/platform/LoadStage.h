#pragma once

#include <QString>
#include <functional>

/// Runs one load stage of a window or handler. A missing file shows the given message
/// (error icon, title "Error"); every other file failure ends the stage silently.
/// Returns whether the stage ran to its end.
bool runLoadStage(const QString& missingFileMessage, const std::function<void()>& stage);
