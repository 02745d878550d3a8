// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Writing a table as CSV that every spreadsheet reads back cell for cell.

/// One record: the fields joined by the separator and ended by CR LF. A field that holds
/// the separator, a quote, a line break or a blank at either end is put in double quotes,
/// with each quote inside doubled.
QString csvRecord(const QStringList& fields, QChar separator = u',');
