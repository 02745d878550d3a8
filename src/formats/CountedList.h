#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TextFileReader;

// The counted list of the player list (users/config/users.bt) and the best results
// (top/best.bt): the number of entries, then one entry a line, every line ending in
// CR LF. Entries are opaque text.

/// Reads a counted list from the reader's next line on, handing each entry to add as soon
/// as it is read, so a file with fewer lines than its count keeps the entries before the
/// gap. A count of 0 or less is an empty list. countRead, when given, says afterwards
/// whether the count line was read. Throws FileError for a count that is not a 16-bit
/// number or a line that is missing.
void readCountedList(TextFileReader& reader, const std::function<void(const QString& entry)>& add,
                     bool* countRead = nullptr);

/// The text of a counted list of the entries.
QString countedListText(const QStringList& entries);
