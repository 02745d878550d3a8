// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameUsage.h"

#include "GameScale.h"
#include "MusicOption.h"

QString scaleOptionName()
{
    return QStringLiteral("scale");
}

QList<QCommandLineOption> gameOptions()
{
    return { noMusicOption(),
        QCommandLineOption(
            scaleOptionName(), QStringLiteral("увеличить окна игры в F раз, F от 1 до 4"), QStringLiteral("F")) };
}

namespace {

std::optional<QString> wrongGameValue(const QString& name, const std::optional<QString>& value)
{
    if (name != scaleOptionName())
        return std::nullopt;
    if (!value)
        return QStringLiteral("после --scale нужно число от 1 до 4");
    if (!parseScale(*value))
        return QStringLiteral("после --scale нужно число от 1 до 4, а не «%1»").arg(*value);
    return std::nullopt;
}

} // namespace

ProgramUsage gameUsage()
{
    return { QStringLiteral("viktorina"), QString(),
        QStringLiteral("Викторина «Эрудит»: вопросы с четырьмя ответами, три подсказки и таблица лучших.\n"
                       "Папка данных: заданная --data, иначе папка data рядом с программой, иначе\n"
                       "папка игрока ~/.local/share/viktorina/data, которую игра дополняет при каждом\n"
                       "запуске файлами установленной копии, которых она ещё не получала.\n"),
        0, gameOptions(), wrongGameValue, true };
}
