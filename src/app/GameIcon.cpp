#include "GameIcon.h"

#include <QFont>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

void paintGameIcon(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF face(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient sky(face.topLeft(), face.bottomRight());
    sky.setColorAt(0.0, QColor(70, 130, 230));
    sky.setColorAt(1.0, QColor(10, 20, 90));
    painter.setPen(QPen(QColor(230, 190, 60), qMax(1.0, size / 32.0)));
    painter.setBrush(sky);
    painter.drawRoundedRect(face, size / 6.0, size / 6.0);

    // The mark is drawn as the outline of its glyph, so that the scalable icon file holds
    // the shape itself and does not depend on the fonts of the machine that shows it.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.8));
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    mark.translate(face.center() - mark.boundingRect().center());

    painter.setPen(Qt::NoPen);
    // A dark shadow first, so the mark stands off the gradient at small sizes too.
    painter.setBrush(QColor(0, 0, 30, 160));
    painter.drawPath(mark.translated(size / 32.0, size / 32.0));
    painter.setBrush(QColor(255, 210, 60));
    painter.drawPath(mark);
}

QPixmap gameIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintGameIcon(painter, size);
    return pixmap;
}

QPixmap gameIconPixmap(int size, qreal devicePixelRatio)
{
    QPixmap pixmap = gameIconPixmap(qMax(1, qRound(size * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon gameIcon()
{
    // The installed icon files are this drawing already (scripts/make-icons.sh makes them),
    // and the program carries the sizes a window frame asks for. Reading them takes a
    // fraction of the time that drawing them takes before the first window can be shown,
    // and needs no serif face loaded for a question mark. They are PNG files: with the
    // format named and no guessing, Qt reads them itself instead of loading each of its
    // image-format plugins (and the SVG library) to ask whether it knows them.
    QIcon icon;
    for (int size : { 16, 32, 48, 64 }) {
        QImageReader reader(QStringLiteral(":/icons/%1/io.github.viktorina.Viktorina.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
