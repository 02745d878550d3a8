// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The current date and time as the system writes them.

/// Today's date in the system's short date format.
QString DateText();

/// The time of day as hours, minutes and seconds in the system's time format, without
/// a time zone.
QString TimeText();

namespace seams {

/// Fixes the texts DateText and TimeText give; empty texts restore the clock.
void setDateTimeText(const QString& date, const QString& time);

} // namespace seams
