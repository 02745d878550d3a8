#include "PlayerCombo.h"

#include "platform/ShownText.h"

#include <QAbstractItemView>
#include <QLineEdit>

PlayerCombo::PlayerCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // The player's text is taken as typed: no completion into a listed name, and Enter
    // logs in instead of adding the text to the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // A QComboBox picks the entry whose name equals the typed text when its field loses
    // the focus or takes Enter. Here a typed name stays a typed name, whoever else has
    // it: only a pick from the list or the arrow keys selects an entry.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // The list keeps each name whole for users.bt and shows the head of a long one.
    view()->setItemDelegate(new ShownTextDelegate(view()));

    connect(this, &QComboBox::activated, this, [this](int index) { m_listIndex = index; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_listIndex >= 0 && text != itemText(m_listIndex))
            m_listIndex = -1;
    });
}

void PlayerCombo::setListIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    setCurrentIndex(index);
    // The current index may already be this one while the text was edited since.
    setEditText(index >= 0 ? itemText(index) : QString());
    m_listIndex = index;
}

void PlayerCombo::addEntry(const QString& name)
{
    // A QComboBox makes the first entry added to an empty list its current one and
    // shows its name; the player's text and selection stay as they were instead.
    const QString text = currentText();
    const int index = currentIndex();
    addItem(name);
    if (currentIndex() != index)
        setCurrentIndex(index);
    if (currentText() != text)
        setEditText(text);
}

void PlayerCombo::removeEntry(int index)
{
    removeItem(index);
    m_listIndex = -1;
}

QStringList PlayerCombo::entries() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << itemText(i);
    return names;
}
