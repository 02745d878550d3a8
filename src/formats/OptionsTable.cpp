#include "OptionsTable.h"

#include "TextTable.h"

void readOptionsTable(const std::function<void(OptionsText, const QString&)>& apply)
{
    const auto as = [&apply](OptionsText which) { return [&apply, which](const QString& text) { apply(which, text); }; };
    // One text for each line of the options window's map; a counted list hands its
    // items one by one.
    readTextTable(QStringLiteral("frmOptions"),
                  {as(OptionsText::Title), as(OptionsText::Command1), as(OptionsText::Label1),
                   as(OptionsText::Category), as(OptionsText::Label2), as(OptionsText::Language),
                   as(OptionsText::Command2), as(OptionsText::Command3), as(OptionsText::Command4)});
}
