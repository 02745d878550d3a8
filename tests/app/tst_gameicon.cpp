// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameIcon.h"
#include "support/TestMain.h"

#include <QImage>

// The window icon comes from the icon files the program carries; they must stay pictures
// of the drawing that the about window and scripts/make-icons.sh use, pixel for pixel.
class TestGameIcon : public QObject
{
    Q_OBJECT
private slots:
    void windowIconHasTheFrameSizes();
    void windowIconIsTheDrawing_data();
    void windowIconIsTheDrawing();
};

void TestGameIcon::windowIconHasTheFrameSizes()
{
    QCOMPARE(gameIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

void TestGameIcon::windowIconIsTheDrawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 16, 32, 48, 64 })
        QTest::addRow("%d px", size) << size;
}

void TestGameIcon::windowIconIsTheDrawing()
{
    QFETCH(int, size);
    const QImage shown = gameIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = gameIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(shown, drawn);
}

VIKTORINA_TEST_MAIN(TestGameIcon)
#include "tst_gameicon.moc"
