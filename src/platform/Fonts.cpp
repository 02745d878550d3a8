// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <thread>

QFont gameFont(const QString& family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void installFontSubstitutes()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList{sans, QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"), QStringList{mono, QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("Courier New"), mono);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void useGameFaceByDefault()
{
    QApplication::setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));
}

void preloadFontConfiguration()
{
    // Parsing fontconfig's XML files and mapping its caches costs about ten milliseconds,
    // which Qt would otherwise spend on the first text it measures. FcInit is safe to race
    // with: if Qt asks before this thread is done, one of the two results is kept.
    std::thread([] { FcInit(); }).detach();
}
