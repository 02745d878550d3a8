#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

/// Paints the game's icon into the square (0, 0, size, size): a golden question mark on
/// a deep blue gradient. The window icon, the about window and the installed icon files
/// (made by scripts/make-icons.sh) all come from this one drawing.
void paintGameIcon(QPainter& painter, int size);

/// The game's icon as a picture of size × size pixels.
QPixmap gameIconPixmap(int size);

/// The game's icon as a picture that covers size × size device-independent pixels on a
/// screen of the given pixel ratio: drawn at that screen's own pixels, so that it is as
/// sharp at twice the scale as at once.
QPixmap gameIconPixmap(int size, qreal devicePixelRatio);

/// The icon of the game's windows, in the sizes a window frame uses: the installed icon
/// files of those sizes, carried in the program, which are pictures of this drawing.
QIcon gameIcon();
