#include "CountedList.h"

#include "TextFile.h"

void readCountedList(TextFileReader& reader, const std::function<void(const QString& entry)>& add, bool* countRead)
{
    if (countRead)
        *countRead = false;
    const int16_t count = reader.readInt16();
    if (countRead)
        *countRead = true;
    // A 16-bit counter would wrap after 32767 entries and read on to the end of the file.
    for (int k = 1; k <= count; ++k)
        add(reader.readLine());
}

QString countedListText(const QStringList& entries)
{
    QString text = QString::number(entries.size());
    for (const QString& entry : entries)
        text += QStringLiteral("\r\n") + entry;
    return text + QStringLiteral("\r\n");
}
