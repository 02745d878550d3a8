// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help texts of the game and its tools, as the command-line tests expect them.

#include <QString>

namespace usage_texts_detail {
inline const QString kOptions = QStringLiteral("\n"
                                               "Параметры:\n"
                                               "  -h, --help     показать эту справку и выйти\n"
                                               "  -v, --version  показать версию программы и выйти\n"
                                               "  --data ПАПКА   взять папку данных игры ПАПКА\n");

} // namespace usage_texts_detail

/// The help a program prints for --help (and below a wrong command line), letter for letter.
inline QString expectedUsage(const QString& program)
{
    if (program == u"viktorina")
        return QStringLiteral("Использование: viktorina [ПАРАМЕТРЫ]\n"
                              "Викторина «Эрудит»: вопросы с четырьмя ответами, три подсказки и таблица лучших.\n"
                              "Папка данных: заданная --data, иначе папка data рядом с программой, иначе\n"
                              "папка игрока ~/.local/share/viktorina/data, которую игра дополняет при каждом\n"
                              "запуске файлами установленной копии, которых она ещё не получала.\n")
            + usage_texts_detail::kOptions
            + QStringLiteral("  --no-music     начать без музыки; заставка идёт без звука\n"
                             "  --scale F      увеличить окна игры в F раз, F от 1 до 4\n");
    if (program == u"viktorina-check")
        return QStringLiteral("Использование: viktorina-check [ПАРАМЕТРЫ] [ПАПКА-ДАННЫХ]\n"
                              "Проверяет папку данных игры «Викторина» и выводит по строке на каждую ошибку (error)\n"
                              "и предупреждение (warning). Без папки проверяет ту, с которой играет игра: папку data\n"
                              "рядом с программой, а если её нет — папку игрока ~/.local/share/viktorina/data.\n")
            + usage_texts_detail::kOptions;
    if (program == u"viktorina-questions")
        return QStringLiteral(
                   "Использование: viktorina-questions [ПАРАМЕТРЫ] export [ПАПКА-ДАННЫХ] > вопросы.csv\n"
                   "               viktorina-questions [ПАРАМЕТРЫ] import [--dry-run] ТАБЛИЦА.csv [ПАПКА-ДАННЫХ]\n"
                   "Переносит вопросы игры «Викторина» в таблицу CSV (UTF-8) и обратно, чтобы править их\n"
                   "в LibreOffice Calc или другой электронной таблице.\n"
                   "  export  выводит все вопросы: уровень, номер, вопрос, четыре ответа, правильный ответ\n"
                   "  import  добавляет строки таблицы новыми файлами вопросов на свободные номера их\n"
                   "          уровней; если хоть в одной строке ошибка, не записывает ничего\n"
                   "Без папки данных работает с той, с которой играет игра: с папкой data рядом\n"
                   "с программой, а если её нет — с папкой игрока ~/.local/share/viktorina/data,\n"
                   "которую import без --dry-run сперва дополняет из установленной копии, как игра\n"
                   "при запуске.\n"
                   "Код завершения: 0 — всё сделано, 1 — найдены ошибки, 2 — программа не смогла начать работу.\n")
            + usage_texts_detail::kOptions
            + QStringLiteral("  --dry-run      только проверить таблицу import, ничего не записывая\n");
    return QStringLiteral("Использование: viktorina-passwd [ПАРАМЕТРЫ] N [ПАПКА-ДАННЫХ]\n"
                          "Меняет пароль N (1, 2 или 3) игроков Тавран, Мирдо и Зорва игры «Викторина».\n"
                          "Новый пароль, ровно шесть цифр, читается строкой со стандартного ввода\n"
                          "и хранится только как хеш. Без папки данных меняет пароли той папки, с которой\n"
                          "играет игра: папки data рядом с программой, а если её нет — папки игрока\n"
                          "~/.local/share/viktorina/data.\n")
        + usage_texts_detail::kOptions;
}
