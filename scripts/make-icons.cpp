// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's installed icons from the drawing of its window icon: a PNG of each
// size of the hicolor theme and a scalable SVG, as FOLDER/<size>/<id>.png and
// FOLDER/scalable/<id>.svg. Built and run by scripts/make-icons.sh.

#include "app/GameIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: make-icons FOLDER ID\n", stderr);
        return 2;
    }
    const QString folder = args[1];
    const QString id = args[2];

    for (int size : { 16, 32, 48, 64, 128, 256 }) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintGameIcon(painter, size);
        painter.end();
        const QString dir = QStringLiteral("%1/%2").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !image.save(dir + u'/' + id + QStringLiteral(".png"), "PNG", 9))
            return 1;
    }

    const QString dir = folder + QStringLiteral("/scalable");
    if (!QDir().mkpath(dir))
        return 1;
    constexpr int kDesignSize = 256;
    QSvgGenerator svg;
    svg.setFileName(dir + u'/' + id + QStringLiteral(".svg"));
    svg.setSize(QSize(kDesignSize, kDesignSize));
    svg.setViewBox(QRect(0, 0, kDesignSize, kDesignSize));
    svg.setTitle(QStringLiteral("Викторина"));
    svg.setDescription(QStringLiteral("A golden question mark on a deep blue gradient"));
    QPainter painter(&svg);
    paintGameIcon(painter, kDesignSize);
    return painter.end() ? 0 : 1;
}
