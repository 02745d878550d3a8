#include "OptionsTable.h"

#include "TextTable.h"

#include <cstdint>

namespace {

void readList(TextTable& table, OptionsText item, const std::function<void(OptionsText, const QString&)>& apply)
{
    // The count is a 16-bit number, the loop counter is not: with 32767 items a 16-bit
    // counter would wrap and read every later line as an item too.
    const int16_t count = table.nextNumber();
    for (int k = 1; k <= count; ++k)
        apply(item, table.next());
}

} // namespace

void readOptionsTable(const std::function<void(OptionsText, const QString&)>& apply)
{
    TextTable table(QStringLiteral("texts5.bt"));
    apply(OptionsText::Title, table.next());
    apply(OptionsText::Command1, table.next());
    apply(OptionsText::Label1, table.next());
    readList(table, OptionsText::Category, apply);
    apply(OptionsText::Label2, table.next());
    readList(table, OptionsText::Language, apply);
    apply(OptionsText::Command2, table.next());
    apply(OptionsText::Command3, table.next());
    apply(OptionsText::Command4, table.next());
    table.finish();
}
