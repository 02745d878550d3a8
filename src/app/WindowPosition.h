#pragma once

#include "formats/Position.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The main window placed from pos.bt and its place written back (formats/Position.h
// reads and writes the file).

/// The screens a window may stand on: the available area of each (the screen without its
/// panels and docks), and that of the primary screen.
struct ScreenAreas
{
    QList<QRect> areas;
    QRect primary;
};

/// The screens as the window system has them now.
ScreenAreas currentScreenAreas();

/// Whether a window whose frame (title bar and borders included) is frame, with a title
/// bar titleHeight high along its top, stands on a screen: its whole title bar and at
/// least three quarters of its area lie on one screen's available area.
bool standsOnScreen(const QRect& frame, int titleHeight, const QList<QRect>& areas);

/// Where a window of the given size, whose frame adds margins around it, goes when it is
/// to stand at wanted (the frame's top left corner): there, when it stands on a screen
/// there, else centred on the primary screen.
QPoint placeOnScreen(const QPoint& wanted, const QSize& size, const QMargins& frame, const ScreenAreas& screens);

/// Whether the window system lets a program place its windows. A Wayland compositor
/// places them itself: a program there neither knows nor sets where its window stands.
bool windowsArePlaced();

/// Reads pos.bt into stored and moves the window there: the left edge as soon as it is
/// read, then the top edge. A place where the window would not stand on a screen gives
/// way to the centre of the primary screen. Where windows are not placed, the window stays
/// where it is. Throws one of the three file errors.
void readPosition(QWidget& window, StoredPosition& stored);

/// Reads pos.bt and moves the window there, as above, keeping nothing of what was read.
void readPosition(QWidget& window);

/// Writes the window's left and top edge to pos.bt, which must already exist. Where
/// windows are not placed, the edges written are those that were read (stored), so that
/// the place kept for a desktop that places windows survives; an edge that was not read is
/// written as the centre of the primary screen. Throws one of the three file errors.
void writePosition(const QWidget& window, const StoredPosition& stored = {});

namespace seams {

/// Replaces the screens the window system has (currentScreenAreas); an empty function
/// restores them.
void setScreenAreasHook(std::function<ScreenAreas()> hook);

/// Replaces whether windows are placed (windowsArePlaced); empty restores the real answer.
void setWindowsArePlacedHook(std::function<bool()> hook);

} // namespace seams
