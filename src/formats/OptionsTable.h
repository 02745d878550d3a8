#pragma once

#include <QString>
#include <functional>

// The options window's caption file texts5.bt. Besides its single texts it holds two
// counted lists: a count line, then that many lines of items.

/// Which of the options window's texts a line of texts5.bt holds, in line order.
enum class OptionsText {
    Title,
    Command1,
    Label1,
    Category, ///< one item of the category list
    Label2,
    Language, ///< one item of the language list
    Command2,
    Command3,
    Command4,
};

/// Reads texts5.bt, handing each text to apply as soon as it is read, so a table that
/// breaks off keeps the texts before the gap. Throws one of the three file errors.
void readOptionsTable(const std::function<void(OptionsText which, const QString& text)>& apply);
