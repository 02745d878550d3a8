// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSetup.h"

#include "app/GameIcon.h"
#include "platform/Fonts.h"
#include "platform/Program.h"
#include "platform/QtTranslation.h"

#include <QApplication>

void prepareGameProcess()
{
    preloadFontConfiguration();
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void setUpGameApplication(QApplication& app)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    limitPictureCache();
    installFontSubstitutes();
    useGameFaceByDefault();
    installQtTranslation(app);
    QApplication::setWindowIcon(gameIcon());
}
