#include "OptionButton.h"

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setAutoDefault(false);
}
