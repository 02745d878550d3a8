// Playing the game on the main window: submitting answers, the countdown, a new game
// and the end of a game.

#include "app/GameState.h"
#include "app/SpokenTexts.h"
#include "app/frmMain.h"
#include "formats/FileErrors.h"
#include "formats/FileLimits.h"
#include "formats/Protocol.h"
#include "formats/TextFile.h"
#include "formats/TextTable.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/OptionButton.h"
#include "platform/ShownText.h"
#include "platform/Spoken.h"
#include "windows/frmBest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

/// A number the game keeps as label text, read back. A label that holds no number (a
/// text table whose score line is not one) counts as 0 rather than ending the game.
int labelNumber(const QLabel& label)
{
    try {
        return parseInt16(label.text());
    } catch (const FileError&) {
        return 0;
    }
}

/// A name for the best-results table must fit in one line of the code page.
QString storableName(const QString& typed)
{
    QString name;
    for (QChar c : typed) {
        if (c == u'\r' || c == u'\n')
            continue;
        if (isCp1251Encodable(QString(c)))
            name += c;
    }
    return name;
}

} // namespace

void frmMain::Command1_Click()
{
    if (!Timer2.isActive())
        Timer2.start();
    Label6->setText(QStringLiteral("60"));

    // The first selected button gives the answer; with none selected it is Option4's.
    const auto buttons = options();
    m_state.UserAnsText = Option4->text();
    for (OptionButton* option : {Option1, Option2, Option3}) {
        if (option->value()) {
            m_state.UserAnsText = option->text();
            break;
        }
    }
    for (OptionButton* option : buttons)
        option->setEnabled(true);

    // The protocol pairs each answer with the correct answer of its own question, which
    // loading the next question is about to replace.
    const QString judgedCorrect = m_state.TrueAnsText;
    if (m_state.UserAnsText != m_state.TrueAnsText) {
        Label2->setText(QStringLiteral("Ответ ошибочный..."));
    } else {
        Label2->setText(QStringLiteral("Ответ правильный..."));
        Label3->setText(QString::number(scoreValue() + 1));
    }
    ++m_state.QuestNumb;
    if (m_state.QuestNumb == m_state.QuestLimit) {
        Label2->setText(QStringLiteral("Вы на всё ответили..."));
        disableAnswering();
    } else {
        LoadQuest(m_state.QuestNumb);
    }

    // The protocol is a record for the question authors; an answer that cannot be
    // recorded (the folder is gone, the disk is full) still counts.
    try {
        appendProtocolRecord(m_state.UserAnsText, judgedCorrect);
    } catch (const FileError&) {
    }

    if (m_state.QuestNumb == m_state.QuestLimit)
        endGame();
}

int frmMain::scoreValue() const
{
    return labelNumber(*Label3);
}

void frmMain::endGame()
{
    Timer2.stop();
    Label6->setText(QStringLiteral("/|\\"));
    const QString score = Label3->text();
    QString name = storableName(InputBox(QStringLiteral("Вы набрали ") + score + QStringLiteral(" очков. Введите своё имя:"),
                                         QStringLiteral("Представьтесь.."), m_state.PlayerName));
    if (name.isEmpty())
        name = m_state.PlayerName;
    const QString entry = QStringLiteral("__") + score + QStringLiteral("___") + name + QStringLiteral("___")
        + DateText() + QStringLiteral("___") + TimeText();
    frmBest best;
    // A full table keeps the results it has: one more could not be counted in best.bt.
    if (best.List1->count() < fileLimits::kListEntries)
        best.addResult(entry);
    else
        MsgBox(QStringLiteral("Таблица результатов полна: результат не записан."), MsgButtons::OK,
               MsgIcon::Exclamation, QStringLiteral("Увы..."));
    ShowModal(best);
}

void frmMain::Timer2_Timer()
{
    Label6->setText(QString::number(labelNumber(*Label6) - 1));
    // Read out at a few points only: every second would drown everything else.
    if (isSpokenSecond(labelNumber(*Label6)))
        m_notice->say(countdownSpoken(Label6->text()));
    if (Label6->text() != QStringLiteral("0"))
        return;
    Label6->setText(QStringLiteral("^^"));
    Timer2.stop();
    MsgBox(QStringLiteral("Время на раздумье закончилось. Вы проиграли..."), MsgButtons::OK, MsgIcon::Critical,
           QStringLiteral("Всё!"));
    Timer2.stop();
    disableAnswering();
}

void frmMain::Command6_Click()
{
    if (MsgBox(QStringLiteral("Начать игру заново?"), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Заново..."))
        != MsgResult::Yes)
        return;
    m_state.QuestNumb = 1;
    LoadQuest(1);
    Label3->setText(QStringLiteral("0"));
    Label4->setText(m_state.QuestNumbCaption + QStringLiteral("1"));
    for (OptionButton* option : options())
        option->setEnabled(true);
    Command1->setEnabled(true);
    Label6->setText(QStringLiteral("Время..."));
    Timer2.stop();
    Command7->setEnabled(true);
    Command8->setEnabled(true);
    Command9->setEnabled(true);
    // The answers were disabled when the question was spoken after a game that had ended.
    focusAnswers();
}
