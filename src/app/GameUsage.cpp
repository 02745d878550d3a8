#include "GameUsage.h"

#include "MusicOption.h"

QList<QCommandLineOption> gameOptions()
{
    return { noMusicOption() };
}

ProgramUsage gameUsage()
{
    return { QStringLiteral("viktorina"), QString(),
        QStringLiteral("Викторина «Эрудит»: вопросы с четырьмя ответами, три подсказки и таблица лучших.\n"
                       "Папка данных: заданная --data, иначе папка data рядом с программой, иначе\n"
                       "папка игрока ~/.local/share/viktorina/data, которую игра дополняет при каждом\n"
                       "запуске файлами установленной копии, которых она ещё не получала.\n"),
        0, gameOptions(), true };
}
