// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <optional>

namespace {

std::optional<bool> g_forcedOwnTitleBars;

constexpr int kIconSize = 22;
constexpr int kButtonSize = 18;
constexpr int kSpacing = 5;
constexpr int kRightMargin = 8;

QFont titleFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

TitleBar* titleBarOf(const QWidget& window)
{
    return window.findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TitleBar::TitleBar(QWidget& window) : QWidget(&window), m_window(window)
{
    setObjectName(QStringLiteral("TitleBar"));
    setMouseTracking(true);
    setGeometry(window.rect());
    // Under every control of the window: the window's contents keep clear of the strip and
    // the border, so the bar is seen only there.
    lower();
    window.installEventFilter(this);
}

QRect TitleBar::closeButtonRect() const
{
    return QRect(width() - kRightMargin - kButtonSize, (kHeight - kButtonSize) / 2, kButtonSize, kButtonSize);
}

QRect TitleBar::titleRect() const
{
    const int left = kBorder + kSpacing + kIconSize + kSpacing;
    return QRect(left, 0, closeButtonRect().left() - kSpacing - left, kHeight);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_window.rect());
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::paintEvent(QPaintEvent*)
{
    // The application's colours, not the window's: a window of the game may paint its
    // background from the data files, the frame around it stays the desktop's.
    const QPalette colors = QApplication::palette();
    const bool active = m_window.isActiveWindow();
    const QColor text = colors.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), kHeight), colors.color(QPalette::Active, QPalette::Window));
    // The border as four filled strips: sharp at any scale, where a drawn line of one
    // pixel straddles two device pixels.
    const QColor border = colors.color(QPalette::Active, QPalette::Dark);
    painter.fillRect(QRect(0, 0, width(), kBorder), border);
    painter.fillRect(QRect(0, height() - kBorder, width(), kBorder), border);
    painter.fillRect(QRect(0, 0, kBorder, height()), border);
    painter.fillRect(QRect(width() - kBorder, 0, kBorder, height()), border);

    const QIcon icon = m_window.windowIcon();
    if (!icon.isNull())
        icon.paint(&painter, QRect(kBorder + kSpacing, (kHeight - kIconSize) / 2, kIconSize, kIconSize));

    // The title is centred on the bar where it fits between the icon and the button, else
    // it begins after the icon and only its end is cut.
    const QRect room = titleRect();
    painter.setFont(titleFont());
    painter.setPen(text);
    const QString title = m_window.windowTitle();
    const int titleWidth = painter.fontMetrics().horizontalAdvance(title);
    const QRect centred((width() - titleWidth) / 2, 0, titleWidth, kHeight);
    if (room.contains(centred)) {
        painter.drawText(centred, Qt::AlignCenter | Qt::TextSingleLine, title);
    } else {
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            painter.fontMetrics().elidedText(title, Qt::ElideRight, room.width()));
    }

    const QRect button = closeButtonRect();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_overClose) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.color(QPalette::Active, m_closePressed ? QPalette::Mid : QPalette::Midlight));
        painter.drawRoundedRect(button, 3, 3);
    }
    QPen cross(text, 2);
    painter.setPen(cross);
    const QRectF mark = QRectF(button).adjusted(5, 5, -5, -5);
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.bottomLeft(), mark.topRight());
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || at.y() >= kHeight) {
        // The window's own background: the window gets the click as it would without a bar.
        event->ignore();
        return;
    }
    if (closeButtonRect().contains(at)) {
        m_closePressed = true;
        update();
        return;
    }
    // The window moves once the pointer is dragged: a click or a double click on the bar
    // leaves it where it is.
    m_dragFrom = at;
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom.reset();
    if (event->button() != Qt::LeftButton || !m_closePressed) {
        event->ignore();
        return;
    }
    m_closePressed = false;
    update();
    if (!closeButtonRect().contains(event->position().toPoint()))
        return;
    // As the desktop's close box: the window is asked to close and may refuse. The bar
    // may be gone when close returns.
    if (QWindow* handle = m_window.windowHandle())
        handle->close();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_dragFrom && (event->buttons() & Qt::LeftButton)
        && (at - *m_dragFrom).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragFrom.reset();
        if (QWindow* handle = m_window.windowHandle())
            handle->startSystemMove();
        return;
    }
    const bool over = closeButtonRect().contains(at);
    if (over != m_overClose) {
        m_overClose = over;
        update(closeButtonRect());
    }
    event->ignore();
}

void TitleBar::leaveEvent(QEvent*)
{
    if (m_overClose) {
        m_overClose = false;
        update(closeButtonRect());
    }
}

bool drawsOwnTitleBars()
{
    if (g_forcedOwnTitleBars)
        return *g_forcedOwnTitleBars;
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

void addTitleBar(QWidget& window)
{
    if (!drawsOwnTitleBars() || titleBarOf(window))
        return;
    // The frame's hints go with it: Qt puts the frame back for a close-button hint.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    window.setContentsMargins(window.contentsMargins()
        + QMargins(TitleBar::kBorder, TitleBar::kHeight, TitleBar::kBorder, TitleBar::kBorder));
    new TitleBar(window);
}

QMargins titleBarMargins(const QWidget& window)
{
    if (!titleBarOf(window))
        return QMargins();
    return QMargins(TitleBar::kBorder, TitleBar::kHeight, TitleBar::kBorder, TitleBar::kBorder);
}

namespace seams {

void forceOwnTitleBars(bool drawn) { g_forcedOwnTitleBars = drawn; }
void unforceOwnTitleBars() { g_forcedOwnTitleBars.reset(); }

} // namespace seams
