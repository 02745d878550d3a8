#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The best-results file top/best.bt: the number of entries, then one entry a line,
// every line ending in CR LF. Entries are opaque text; nothing sorts or splits them.

/// Reads best.bt, handing each entry to add as soon as it is read, so a file with fewer
/// lines than its count keeps the entries before the gap. Throws one of the file errors;
/// countRead, when given, says afterwards whether the count line was read.
void readBestTable(const std::function<void(const QString& entry)>& add, bool* countRead = nullptr);

/// The bytes best.bt holds for a list of entries.
QString bestTableText(const QStringList& entries);

/// Replaces best.bt, which must already exist, with the entries. Throws one of the file
/// errors (FileError for more entries than the table holds, fileLimits::kListEntries);
/// a failed write leaves the old table whole.
void writeBestTable(const QStringList& entries);

/// Saves a best-results list without dropping an entry that best.bt stores and the list
/// never showed. storedShown says whether the list was filled from best.bt (its count
/// was read). When it was not, the entries best.bt holds now are written first, then
/// the list's. When best.bt's count cannot be read, its old bytes are kept beside it in
/// best.bt.bak before it is replaced. Throws one of the file errors; a failure leaves
/// best.bt whole.
void saveBestTable(const QStringList& entries, bool storedShown);
