// What a screen reader hears of the main window: the spoken names of its controls and
// the notices of a new question.

#include "GameState.h"
#include "SpokenTexts.h"
#include "frmMain.h"
#include "platform/OptionButton.h"
#include "platform/Spoken.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

/// Keeps a lifeline button's spoken description in step with whether it can be used.
class LifelineDescription : public QObject
{
public:
    explicit LifelineDescription(QPushButton* button) : QObject(button)
    {
        describe(*button);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            describe(*static_cast<QPushButton*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void describe(QPushButton& button)
    {
        button.setAccessibleDescription(button.isEnabled() ? QStringLiteral("Подсказка доступна")
                                                           : QStringLiteral("Подсказка недоступна"));
    }
};

} // namespace

void frmMain::nameControls()
{
    m_notice = new SpokenNotice(this);
    // The score and the countdown are bare numbers on screen, beside their captions.
    setSpokenName(*Label3, scoreSpoken);
    setSpokenName(*Label6, countdownSpoken);
    for (QPushButton* lifeline : {Command7, Command8, Command9, Command10})
        new LifelineDescription(lifeline);
}

void frmMain::announceQuestion()
{
    const auto buttons = options();
    std::array<QString, 4> answers;
    int selected = -1;
    for (int i = 0; i < 4; ++i) {
        answers[i] = buttons[i]->text();
        if (selected < 0 && buttons[i]->value())
            selected = i;
    }
    // The answer that takes the focus carries the question, so the reader tells it again
    // whenever the player comes back to it, and "where am I" finds it.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setAccessibleDescription(i == selected ? Label1->text() : QString());
    if (selected >= 0 && buttons[selected]->isEnabled())
        buttons[selected]->setFocus(Qt::OtherFocusReason);
    // Qt's reader bridge announces no changed name, and the focus may already be on the
    // selected answer: a notice is read out in every case.
    m_notice->sayWhenActive(questionAnnouncement(Label4->text(), Label1->text(), answers, selected));
}

void frmMain::focusAnswers()
{
    const auto answers = options();
    OptionButton* target = nullptr;
    for (OptionButton* answer : answers) {
        if (answer->isEnabled() && answer->value())
            target = answer;
    }
    for (OptionButton* answer : answers) {
        if (!target && answer->isEnabled())
            target = answer;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}
