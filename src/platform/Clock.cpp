// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

QString g_date;
QString g_time;

/// The locale's long time format without its time zone, which also keeps the seconds.
QString timeFormatWithSeconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    format = format.trimmed();
    if (!format.contains(QLatin1Char('s')))
        format = QStringLiteral("HH:mm:ss");
    return format;
}

} // namespace

QString DateText()
{
    if (!g_date.isEmpty())
        return g_date;
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString TimeText()
{
    if (!g_time.isEmpty())
        return g_time;
    const QLocale locale = QLocale::system();
    return locale.toString(QTime::currentTime(), timeFormatWithSeconds(locale));
}

namespace seams {

void setDateTimeText(const QString& date, const QString& time)
{
    g_date = date;
    g_time = time;
}

} // namespace seams
