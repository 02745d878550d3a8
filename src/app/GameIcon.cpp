#include "GameIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

QPixmap gameIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF face(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient sky(face.topLeft(), face.bottomRight());
    sky.setColorAt(0.0, QColor(70, 130, 230));
    sky.setColorAt(1.0, QColor(10, 20, 90));
    painter.setPen(QPen(QColor(230, 190, 60), qMax(1.0, size / 32.0)));
    painter.setBrush(sky);
    painter.drawRoundedRect(face, size / 6.0, size / 6.0);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.8));
    painter.setFont(font);
    // A dark shadow first, so the mark stands off the gradient at small sizes too.
    const QRectF mark = face.translated(size / 32.0, size / 32.0);
    painter.setPen(QColor(0, 0, 30, 160));
    painter.drawText(mark, Qt::AlignCenter, QStringLiteral("?"));
    painter.setPen(QColor(255, 210, 60));
    painter.drawText(face, Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

QIcon gameIcon()
{
    QIcon icon;
    for (int size : { 16, 32, 48, 64 })
        icon.addPixmap(gameIconPixmap(size));
    return icon;
}
