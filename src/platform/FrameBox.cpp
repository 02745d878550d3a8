#include "FrameBox.h"

#include "CommandButton.h"
#include "ShownText.h"

#include <QImageReader>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

namespace {

// The border picture the Fusion style stretches around a frame, from Qt's own resources,
// read once. Read with its format named and no guessing: the style would ask each of Qt's
// image-format plugins (and load the SVG library) whether it knows a PNG file.
const QImage& frameBorder()
{
    static const QImage border = [] {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }();
    return border;
}

} // namespace

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = literalMnemonicText(shownText(option.text));
    const bool fusion = style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    if (fusion && (option.subControls & QStyle::SC_GroupBoxFrame) && !frameBorder().isNull()) {
        // The frame as the Fusion style draws it: its border picture below the caption
        // line. Qt hands a stretch of a hundred lines or more to a pool of helper threads,
        // which then stay for the whole game; in bands of fewer lines the same stretch,
        // clipped, gives the same pixels on this thread.
        constexpr int kTopMargin = 3;
        const int captionHeight = !isCheckable() && title().isEmpty()
            ? 0
            : qMax(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option.fontMetrics.height());
        const QRect frame = style()
                                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this)
                                .adjusted(0, captionHeight + kTopMargin, 0, 0);
        const QPixmap border = QPixmap::fromImage(frameBorder());
        constexpr int kBandLines = 64;
        for (int top = 0; top < height(); top += kBandLines) {
            painter.setClipRect(0, top, width(), kBandLines);
            qDrawBorderPixmap(&painter, frame, QMargins(6, 6, 6, 6), border);
        }
        painter.setClipping(false);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

bool FrameBox::event(QEvent* event)
{
    // The frame's caption is text to read; an "&x" in it gives no Alt+X.
    if (event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent*>(event)->key() == QKeySequence::mnemonic(title()))
        return true;
    return QGroupBox::event(event);
}
