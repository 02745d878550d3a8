// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BankTable.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

/// The whole number a name holds between prefix and suffix, written as the game writes
/// numbers in paths (no sign, no leading zero, at most 32767), or 0.
int16_t numberInName(const QString& name, const QRegularExpression& form)
{
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return 0;
    const int number = match.captured(1).toInt();
    return number <= std::numeric_limits<int16_t>::max() ? static_cast<int16_t>(number) : 0;
}

QList<int16_t> numbersOf(const QStringList& names, const QRegularExpression& form)
{
    QList<int16_t> numbers;
    for (const QString& name : names)
        if (const int16_t number = numberInName(name, form); number > 0)
            numbers.append(number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

const QStringList& bankHeader()
{
    static const QStringList header { QStringLiteral("Уровень"), QStringLiteral("Номер"), QStringLiteral("Вопрос"),
        QStringLiteral("Ответ 1"), QStringLiteral("Ответ 2"), QStringLiteral("Ответ 3"), QStringLiteral("Ответ 4"),
        QStringLiteral("Правильный ответ") };
    return header;
}

QString bankColumnName(BankColumn column)
{
    return bankHeader()[static_cast<int>(column)];
}

QStringList BankQuestion::fields() const
{
    return { QString::number(level), QString::number(number), question, answers[0], answers[1], answers[2], answers[3],
        correct };
}

QString BankQuestion::fileText() const
{
    QString text;
    for (const QString& line : { question, answers[0], answers[1], answers[2], answers[3], correct })
        text += line + QStringLiteral("\r\n");
    return text;
}

QList<int16_t> questionFileNumbers(const QString& levelFolder)
{
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{0,4})\\.qs$"));
    return numbersOf(QDir(levelFolder).entryList(QDir::Files), form);
}

QList<int16_t> levelFolderNumbers(const QString& bankFolder)
{
    static const QRegularExpression form(QStringLiteral("^L([1-9][0-9]{0,4})$"));
    return numbersOf(QDir(bankFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), form);
}
