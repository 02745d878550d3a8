#pragma once

class QWidget;

// The main window placed from pos.bt and its place written back (formats/Position.h
// reads and writes the file).

/// Reads pos.bt and moves the window there: the left edge as soon as it is read, then
/// the top edge. Throws one of the three file errors.
void readPosition(QWidget& window);

/// Writes the window's left and top edge to pos.bt, which must already exist.
/// Throws one of the three file errors.
void writePosition(const QWidget& window);
