// The lifeline panel of the main window: fifty-fifty, phone a friend, audience poll.
// Each lifeline disables its button first, so it is used up however its window ends.

#include "FiftyFifty.h"
#include "app/GameState.h"
#include "app/SpokenTexts.h"
#include "app/frmMain.h"
#include "frmTel.h"
#include "frmZal.h"
#include "platform/Dialogs.h"
#include "platform/OptionButton.h"
#include "platform/Random.h"
#include "platform/Spoken.h"

#include <QPushButton>

void frmMain::Command7_Click()
{
    m_state.FiftyDraw = RandomDraw(3);
    const auto buttons = options();
    const std::array<QString, 4> captions{Option1->text(), Option2->text(), Option3->text(), Option4->text()};
    // Disabling a button keeps its selection: the player may still submit that answer.
    const auto removed = fiftyFiftyRemoved(correctAnswerPosition(captions, m_state.TrueAnsText), m_state.FiftyDraw);
    for (int place : removed)
        buttons[place]->setEnabled(false);
    // The window keeps the focus on a control it disables, so that Enter cannot fall to the
    // button beside it; Tab would then go nowhere. The focus goes back to the answers first.
    if (QWidget* focused = focusWidget(); focused == Command7 || (focused && !focused->isEnabled()))
        focusAnswers();
    Command7->setEnabled(false);
    m_notice->say(removedAnswersText(removed, captions));
}

void frmMain::Command8_Click()
{
    if (focusWidget() == Command8)
        focusAnswers();
    Command8->setEnabled(false);
    // The window lives on this stack until the call is over: every box it opened has
    // returned by the time ShowModal does.
    frmTel tel(m_state, this);
    ShowModal(tel);
}

void frmMain::Command9_Click()
{
    if (focusWidget() == Command9)
        focusAnswers();
    Command9->setEnabled(false);
    frmZal poll(m_state, this);
    poll.setAnswerCaptions({Option1->text(), Option2->text(), Option3->text(), Option4->text()});
    ShowModal(poll);
}
