// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include "Fixture.h"

QStringList mainTableTexts()
{
    return {
        QStringLiteral("Викторина"),       // 3 TitlePart1
        QStringLiteral(" - "),             // 4 TitlePart2
        QStringLiteral("Эрудит"),          // 5 TitlePart3
        QStringLiteral("Вопрос"),          // 6 Frame1
        QStringLiteral("Добро пожаловать"), // 7 Label1
        QStringLiteral("Ответы"),          // 8 Frame2
        QStringLiteral("Ответ 1"),         // 9 Option1
        QStringLiteral("Ответ 2"),         // 10 Option2
        QStringLiteral("Ответ 3"),         // 11 Option3
        QStringLiteral("Ответ 4"),         // 12 Option4
        QStringLiteral("Счёт"),            // 13 Frame3
        QStringLiteral("Ответить"),        // 14 Command1
        QStringLiteral("Удачи!"),          // 15 Label2
        QStringLiteral("0"),               // 16 Label3
        QStringLiteral("Выход"),           // 17 Command2
        QStringLiteral("Справка"),         // 18 Command3
        QStringLiteral("Настройки"),       // 19 Command4
        QStringLiteral("Рекорды"),         // 20 Command5
        QStringLiteral("Вопрос № "),       // 21 QuestNumbCaption
        QStringLiteral("Очки:"),           // 22 Label5
        QStringLiteral("Заново"),          // 23 Command6
        QStringLiteral("50:50"),           // 24 Command7
        QStringLiteral("Звонок"),          // 25 Command8
        QStringLiteral("Зал"),             // 26 Command9
        QStringLiteral("Замена"),          // 27 Command10
        QStringLiteral("Время не идёт"),   // 28 Label6
    };
}

void writeMainTable(const Fixture& fixture, int count, bool closingLine)
{
    QStringList lines{QStringLiteral("Главное окно"), QStringLiteral("строки 3-28")};
    lines += mainTableTexts().mid(0, count);
    if (closingLine)
        lines << QString();
    fixture.writeLines(QStringLiteral("system/main/textsKV.bt"), lines);
}

void writeQuestionLimit(const Fixture& fixture, int limit)
{
    fixture.writeLines(QStringLiteral("system/mx.bt"),
                       {QStringLiteral("Предел"), QStringLiteral("вопросов"), QString::number(limit), QString()});
}

QString paletteLine(int red, int green, int blue)
{
    return QStringLiteral("#%1%2%3 цвет")
        .arg(red, 3, 10, QLatin1Char('0'))
        .arg(green, 3, 10, QLatin1Char('0'))
        .arg(blue, 3, 10, QLatin1Char('0'));
}

void writePalette(const Fixture& fixture, int count)
{
    QStringList lines{QStringLiteral("Палитра"), QStringLiteral("главного окна")};
    for (int entry = 1; entry <= count; ++entry)
        lines << paletteLine(entry, 2 * entry, 3 * entry);
    fixture.writeLines(QStringLiteral("system/palette/colors.bt"), lines);
}

QStringList bankQuestion(int level, int n)
{
    const QString id = QStringLiteral("%1.%2").arg(level).arg(n);
    return {QStringLiteral("Вопрос ") + id, QStringLiteral("Ответ ") + id + QStringLiteral(".1"),
            QStringLiteral("Ответ ") + id + QStringLiteral(".2"), QStringLiteral("Ответ ") + id + QStringLiteral(".3"),
            QStringLiteral("Ответ ") + id + QStringLiteral(".4"), QStringLiteral("Ответ ") + id + QStringLiteral(".2")};
}

void writeQuestionBank(const Fixture& fixture, int levels, int filesPerLevel)
{
    for (int level = 1; level <= levels; ++level)
        for (int n = 1; n <= filesPerLevel; ++n)
            fixture.writeQuestion(level, n, bankQuestion(level, n));
}

void writeGameData(const Fixture& fixture, int levels, int limit)
{
    writeMainTable(fixture);
    writeQuestionLimit(fixture, limit);
    writePalette(fixture);
    fixture.writeText(QStringLiteral("system/position/pos.bt"), QStringLiteral("1500\r\n900"));
    fixture.writeLines(QStringLiteral("system/sounds/config.bt"),
                       {QStringLiteral("Музыка"), QString(), QStringLiteral("theme.ogg"), QString()});
    writeQuestionBank(fixture, levels);
    fixture.writeTable(QStringLiteral("texts8.bt"), {QStringLiteral("Вход в игру"), QStringLiteral("Кто играет?"),
                                                     QStringLiteral("Войти"), QStringLiteral("Удалить"),
                                                     QStringLiteral("Создать")});
    fixture.writeLines(QStringLiteral("users/config/users.bt"),
                       {QStringLiteral("3"), QStringLiteral("Тавран"), QStringLiteral("Мирдо"), QStringLiteral("Зорва")});
    fixture.writeText(QStringLiteral("users/config/config.bt"), QStringLiteral("-1"));
}
