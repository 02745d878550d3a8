// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>

/// The title bar the game draws on its own windows where the desktop leaves the frame to
/// the program (a Wayland session): the window's icon and whole title, a close button, and
/// nothing to minimise or maximise. Qt's own Wayland title bar offers both on every window,
/// and a compositor that maximises a window of fixed size ends the program for a buffer
/// of the wrong size.
///
/// The bar is a child of the window that covers it whole and lies under every other child:
/// it paints the strip at the top and a one-pixel border, and the window's contents margins
/// keep the rest of the window clear of both. Dragging the strip moves the window; the close
/// button closes it exactly as a desktop's close box does.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    /// The height of the strip and the width of the border, in device-independent pixels.
    static constexpr int kHeight = 30;
    static constexpr int kBorder = 1;

    explicit TitleBar(QWidget& window);

    /// Where the close button and the title are drawn, in the bar's own coordinates.
    QRect closeButtonRect() const;
    QRect titleRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget& m_window;
    /// Where the left button went down on the strip, until the drag moves the window.
    std::optional<QPoint> m_dragFrom;
    bool m_closePressed = false;
    bool m_overClose = false;
};

/// Whether the game draws its windows' title bars itself: under Wayland.
bool drawsOwnTitleBars();

/// Gives a window of the game the game's own title bar where drawsOwnTitleBars() says so:
/// the window loses the desktop's frame and its contents begin below the bar. Call it
/// before the window is first shown, after its window flags are set.
void addTitleBar(QWidget& window);

/// The space the game's own title bar and border take around a window's contents: none
/// on a window without one.
QMargins titleBarMargins(const QWidget& window);

namespace seams {

/// Makes drawsOwnTitleBars() answer yes or no whatever the platform; unforceOwnTitleBars
/// lets the platform decide again.
void forceOwnTitleBars(bool drawn);
void unforceOwnTitleBars();

} // namespace seams
