#pragma once

#include <QIcon>
#include <QPixmap>

/// The game's icon, drawn in code: a golden question mark on a deep blue gradient.
QPixmap gameIconPixmap(int size);

/// The icon of the game's windows, in the sizes a window frame and the about window use.
QIcon gameIcon();
