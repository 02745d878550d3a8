#include "WindowPosition.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

static_assert(kPositionTwipsPerPixel == kTwipsPerPixel, "pos.bt counts twips as the windows do");

namespace {

std::function<ScreenAreas()> g_screenAreasHook;
std::function<bool()> g_windowsArePlacedHook;

// The title bar's height before the window is first shown, when the window system has
// not told its frame yet: about what the usual desktops draw.
constexpr int kTitleBarGuess = 30;

ScreenAreas screens()
{
    return g_screenAreasHook ? g_screenAreasHook() : currentScreenAreas();
}

QPoint centredOn(const QRect& area, const QSize& size)
{
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

// The margins the frame adds to the window: as the window system tells them once the
// window has been shown, else a title bar of the usual height.
QMargins frameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (margins.top() > 0)
            return margins;
    }
    return QMargins(0, kTitleBarGuess, 0, 0);
}

// Moves the window back to the centre of the primary screen when where it stands now is
// not on a screen.
void keepOnScreen(QWidget& window)
{
    const QPoint placed = placeOnScreen(window.pos(), window.size(), frameMargins(window), screens());
    if (placed != window.pos())
        window.move(placed);
}

} // namespace

ScreenAreas currentScreenAreas()
{
    ScreenAreas result;
    for (const QScreen* screen : QGuiApplication::screens())
        result.areas.append(screen->availableGeometry());
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        result.primary = primary->availableGeometry();
    return result;
}

bool standsOnScreen(const QRect& frame, int titleHeight, const QList<QRect>& areas)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleHeight));
    const qint64 whole = qint64(frame.width()) * frame.height();
    return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) {
        const QRect shown = area.intersected(frame);
        return area.contains(titleBar) && 4 * qint64(shown.width()) * shown.height() >= 3 * whole;
    });
}

QPoint placeOnScreen(const QPoint& wanted, const QSize& size, const QMargins& frame, const ScreenAreas& screens)
{
    const QRect frameRect(wanted, size.grownBy(frame));
    if (standsOnScreen(frameRect, std::max(frame.top(), 1), screens.areas))
        return wanted;
    return centredOn(screens.primary, size);
}

bool windowsArePlaced()
{
    if (g_windowsArePlacedHook)
        return g_windowsArePlacedHook();
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

void readPosition(QWidget& window, StoredPosition& stored)
{
    const bool placed = windowsArePlaced();
    // A place read in part (a top edge that is not a number) is kept on a screen too.
    struct KeepOnScreen
    {
        QWidget& window;
        bool placed;
        ~KeepOnScreen()
        {
            if (placed)
                keepOnScreen(window);
        }
    } keep { window, placed };
    readPosition(
        stored,
        [&](int left) {
            if (placed)
                window.move(left, window.y());
        },
        [&](int top) {
            if (placed)
                window.move(window.x(), top);
        });
}

void readPosition(QWidget& window)
{
    StoredPosition stored;
    readPosition(window, stored);
}

void writePosition(const QWidget& window, const StoredPosition& stored)
{
    if (windowsArePlaced()) {
        writePosition(window.x(), window.y());
        return;
    }
    // Where the window stands is the compositor's secret: what was read goes back.
    const QPoint centre = centredOn(screens().primary, window.size());
    writePositionTwips(stored.left.value_or(static_cast<float>(centre.x() * kTwipsPerPixel)),
        stored.top.value_or(static_cast<float>(centre.y() * kTwipsPerPixel)));
}

namespace seams {

void setScreenAreasHook(std::function<ScreenAreas()> hook)
{
    g_screenAreasHook = std::move(hook);
}
void setWindowsArePlacedHook(std::function<bool()> hook)
{
    g_windowsArePlacedHook = std::move(hook);
}

} // namespace seams
