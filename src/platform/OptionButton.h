#pragma once

#include <QPushButton>

/// A graphical option button: it looks like a push button and stays pressed while it is
/// the selected one of its group. The option buttons of one parent form one group. Its
/// caption is kept whole but drawn through shownText.
class OptionButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    /// Selects the button (true), which unselects the others of its group.
    void setValue(bool selected) { setChecked(selected); }
    bool value() const { return isChecked(); }

protected:
    /// The selected button carries a frame in its text colour, so the player sees at a
    /// glance which answer a click on the submit button will give.
    void paintEvent(QPaintEvent* event) override;
};
