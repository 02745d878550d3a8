#include "SpokenTexts.h"

#include <QStringList>

namespace {

/// Whether a count takes the singular of "секунда": 1, 21, 31, but not 11.
bool takesSingular(int n) { return n % 10 == 1 && n % 100 != 11; }

/// Whether a count takes "секунды": 2..4, 22..24, but not 12..14.
bool takesPaucal(int n) { return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14); }

/// "очко", "очка" or "очков" for a count.
QString pointsWord(int n)
{
    if (takesSingular(n))
        return QStringLiteral("очко");
    if (takesPaucal(n))
        return QStringLiteral("очка");
    return QStringLiteral("очков");
}

} // namespace

QString secondsLeftText(int seconds)
{
    const int n = seconds < 0 ? -seconds : seconds;
    if (takesSingular(n))
        return QStringLiteral("Осталась %1 секунда").arg(seconds);
    if (takesPaucal(n))
        return QStringLiteral("Осталось %1 секунды").arg(seconds);
    return QStringLiteral("Осталось %1 секунд").arg(seconds);
}

QString countdownSpoken(const QString& shown)
{
    bool isNumber = false;
    const int seconds = shown.toInt(&isNumber);
    if (isNumber)
        return secondsLeftText(seconds);
    // The two marks the game puts in place of the seconds.
    if (shown == QStringLiteral("^^"))
        return QStringLiteral("Время вышло");
    if (shown == QStringLiteral("/|\\"))
        return QStringLiteral("Игра окончена");
    return shown;
}

QString scoreSpoken(const QString& shown)
{
    return QStringLiteral("Ваш счёт: ") + shown;
}

bool isSpokenSecond(int seconds)
{
    return seconds == 30 || seconds == 10 || seconds == 5;
}

QString questionAnnouncement(const QString& numberCaption, const QString& question,
                             const std::array<QString, 4>& answers, int selected)
{
    QString text = numberCaption.trimmed();
    if (!text.isEmpty())
        text += QStringLiteral(". ");
    text += question.trimmed();
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral(" Ответ %1: %2.").arg(i + 1).arg(answers[i]);
    if (selected >= 0 && selected < 4)
        text += QStringLiteral(" Выбран ответ %1.").arg(selected + 1);
    return text;
}

QString removedAnswersText(const std::array<int, 2>& removed, const std::array<QString, 4>& answers)
{
    QStringList parts;
    for (int place : removed)
        parts << QStringLiteral("%1: %2").arg(place + 1).arg(answers[place]);
    return QStringLiteral("Убраны два неверных ответа. Ответ ") + parts.join(QStringLiteral(", ответ "))
        + QStringLiteral(" недоступны.");
}

QString bestEntrySpoken(const QString& entry)
{
    // The score, the name, the date and the time, each after "___" but the score, after
    // "__". A name may hold "___" itself: the date and the time are the last two fields.
    const QString separator = QStringLiteral("___");
    if (!entry.startsWith(QStringLiteral("__")))
        return entry;
    const qsizetype afterScore = entry.indexOf(separator, 2);
    const qsizetype beforeTime = entry.lastIndexOf(separator);
    const qsizetype beforeDate = beforeTime > 0 ? entry.lastIndexOf(separator, beforeTime - 1) : -1;
    if (afterScore < 0 || beforeDate <= afterScore)
        return entry;
    const QString score = entry.mid(2, afterScore - 2);
    bool isNumber = false;
    const int points = score.toInt(&isNumber);
    const QString name = entry.mid(afterScore + 3, beforeDate - afterScore - 3);
    const QString date = entry.mid(beforeDate + 3, beforeTime - beforeDate - 3);
    const QString time = entry.mid(beforeTime + 3);
    return QStringLiteral("%1: %2 %3, %4, %5")
        .arg(name, score, isNumber ? pointsWord(points < 0 ? -points : points) : QStringLiteral("очков"), date, time);
}
