#include "FrameBox.h"

#include "CommandButton.h"

#include <QKeySequence>
#include <QShortcutEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = literalMnemonicText(option.text);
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
