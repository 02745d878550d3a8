#include "CaptionLabel.h"

#include "ShownText.h"

#include <QPainter>
#include <QStyle>

bool CaptionLabel::isCut() const
{
    return text().size() > kShownTextLength;
}

QSize CaptionLabel::sizeHint() const
{
    if (!isCut())
        return QLabel::sizeHint();
    // Measured on what is drawn: laying out millions of characters would take minutes.
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect bounds(0, 0, wordWrap() ? qMax(width(), 1) : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int frame = 2 * (frameWidth() + margin());
    return fontMetrics().boundingRect(bounds, flags, shownText(text())).size() + QSize(frame, frame);
}

QSize CaptionLabel::minimumSizeHint() const
{
    return isCut() ? sizeHint() : QLabel::minimumSizeHint();
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    // A text that fits is drawn by the label itself, exactly as any label.
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shownText(text()), foregroundRole());
}
