#include "OptionButton.h"

#include "ShownText.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setAutoDefault(false);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    // The caption stays whole, since the answer is judged by it; the button draws only
    // the head of an answer that is longer than a window shows.
    {
        QStylePainter button(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = shownText(option.text);
        button.drawControl(QStyle::CE_PushButton, option);
    }
    if (!isChecked())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
}
