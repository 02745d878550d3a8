#include "Colors.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

void setBackColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    if (qobject_cast<QAbstractButton*>(&widget)) {
        palette.setColor(QPalette::Button, color);
    } else {
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Base, color);
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

void setForeColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    if (qobject_cast<QAbstractButton*>(&widget)) {
        palette.setColor(QPalette::ButtonText, color);
    } else {
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
    }
    widget.setPalette(palette);
}

void setMaskColor(QWidget& widget, const QColor& color)
{
    widget.setProperty("MaskColor", color);
}

QColor maskColor(const QWidget& widget)
{
    return widget.property("MaskColor").value<QColor>();
}

QColor backColor(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) ? widget.palette().color(QPalette::Button)
                                                         : widget.palette().color(QPalette::Window);
}

QColor foreColor(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) ? widget.palette().color(QPalette::ButtonText)
                                                         : widget.palette().color(QPalette::WindowText);
}

// The standard colour scheme: black text, a black window frame, white highlighted text.
QColor systemButtonText() { return QColor(0, 0, 0); }
QColor systemMenuText() { return QColor(0, 0, 0); }
QColor systemWindowText() { return QColor(0, 0, 0); }
QColor systemWindowFrame() { return QColor(0, 0, 0); }
QColor systemHighlightText() { return QColor(255, 255, 255); }
