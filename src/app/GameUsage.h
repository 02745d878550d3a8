#pragma once

#include "formats/CommandLine.h"

/// The name of the game's --scale option.
QString scaleOptionName();

/// The options of the game itself, beside --help, --version and --data.
QList<QCommandLineOption> gameOptions();

/// How the game is used.
ProgramUsage gameUsage();
