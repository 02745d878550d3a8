// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared set-up of the lifeline tests: the files a main window or a lifeline window
// reads, written into a test's fixture.

#include "support/Fixture.h"

#include <QStringList>

/// The main window's position file, so that building the window shows no message.
inline void writeMainWindowPosition(const Fixture& fx)
{
    fx.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("600\r\n400"));
}

/// A question of a level whose four answers and correct answer are given.
inline void writeQuestion(const Fixture& fx, int level, const QStringList& answers, const QString& correct)
{
    fx.writeQuestion(level, 1, QStringList{QStringLiteral("Вопрос уровня %1").arg(level)} + answers + QStringList{correct});
}

/// The 31 texts of texts6.bt, with the given starting text of the number field.
inline QStringList telTexts(const QString& startingNumber = QString())
{
    const QStringList upper{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#"};
    const QStringList lower{"", "АБВ", "ГДЕ", "ЖЗИ", "КЛМ", "НОП", "РСТ", "УФХ", "ЦЧШ", "+", "", ""};
    QStringList texts{QStringLiteral("Звонок другу"), QStringLiteral("Наберите номер друга")};
    for (int i = 0; i < 12; ++i)
        texts << upper[i] << lower[i];
    texts << QStringLiteral("Номер:") << QStringLiteral("Набрать") << startingNumber << QStringLiteral("X")
          << QStringLiteral("C");
    return texts;
}

/// The 6 texts of texts7.bt.
inline QStringList zalTexts()
{
    return {QStringLiteral("Помощь зала"), QStringLiteral("Зал проголосовал так:"), QStringLiteral("A"),
            QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
}
