// Loading a question onto the main window.

#include "AnswerOrder.h"
#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/FileErrors.h"
#include "formats/QuestionBank.h"
#include "platform/Dialogs.h"
#include "platform/OptionButton.h"
#include "platform/Random.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

void frmMain::LoadQuest(int16_t level)
{
    // Folder stage: count the level's questions and pick one.
    try {
        File1.setPath(questionFolderPath(level));
    } catch (const FolderNotFoundError&) {
        // No folder for this level: the bank has been answered through.
        enterAllAnswered();
        return;
    } catch (const FileError&) {
        return;
    }
    m_questionFileCount = static_cast<int16_t>(std::min(File1.listCount(), 32767));
    Label4->setText(m_state.QuestNumbCaption + QString::number(level));
    m_questionFileNumber = RandomDraw(m_questionFileCount);
    if (m_questionFileNumber == 0)
        m_questionFileNumber = 1;

    // File stage: read the question, show it and lay out its answers.
    try {
        readQuestionFile(questionFilePath(level, m_questionFileNumber), m_state);
    } catch (const FileNotFoundError&) {
        MsgBox(QStringLiteral("Ошибка файла!"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return;
    } catch (const FolderNotFoundError&) {
        enterAllAnswered();
        return;
    } catch (const FileError&) {
        // A short question file: the lines read so far are kept, the screen is not touched.
        return;
    }
    Label1->setText(m_state.QuestText);
    m_state.AnsOrder = RandomDraw(8);
    const AnswerOrder& order = answerOrder(m_state.AnsOrder);
    const std::array<const QString*, 4> answers{&m_state.AnsText1, &m_state.AnsText2, &m_state.AnsText3,
                                                &m_state.AnsText4};
    const auto buttons = options();
    for (int i = 0; i < 4; ++i)
        buttons[i]->setText(*answers[order.answers[i] - 1]);
    buttons[order.preselected]->setValue(true);
    announceQuestion();
}

void frmMain::enterAllAnswered()
{
    Label2->setText(QStringLiteral("Вы на всё ответили..."));
    disableAnswering();
    Timer2.stop();
}

void frmMain::disableAnswering()
{
    for (OptionButton* option : options())
        option->setEnabled(false);
    Command1->setEnabled(false);
    Command7->setEnabled(false);
    Command8->setEnabled(false);
    Command9->setEnabled(false);
}
