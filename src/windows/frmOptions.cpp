// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmOptions.h"

#include "app/GameState.h"
#include "app/frmMain.h"
#include "formats/OptionsTable.h"
#include "formats/SavedGame.h"
#include "formats/TextTable.h"
#include "frmDop.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/OptionButton.h"
#include "platform/ShownText.h"
#include "platform/Spoken.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* makeCaption(QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    setForeColor(*label, QColor(255, 0, 0));
    return label;
}

QComboBox* makeList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    // The window is black; its lists keep the system's white with black text.
    QPalette colors = list->palette();
    colors.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    colors.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    list->setPalette(colors);
    return list;
}

QPushButton* makeButton(QWidget* parent, const QString& caption)
{
    auto* button = new CommandButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmOptions::frmOptions(GameState& state, frmMain& main, QWidget* parent)
    : Form(parent)
    , m_state(state)
    , m_main(main)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(5400, 3615);
    setBackColor(*this, systemMenuText());
    // The window's own font, as its controls were laid out for.
    setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));

    Label1 = makeCaption(this, QStringLiteral("Label1"));
    placeTwips(*Label1, 120, 160, 1695, 255);
    Combo1 = makeList(this);
    placeTwips(*Combo1, 1920, 120, 1815, 315);
    Label2 = makeCaption(this, QStringLiteral("Label2"));
    placeTwips(*Label2, 120, 655, 1575, 255);
    Combo2 = makeList(this);
    placeTwips(*Combo2, 1920, 600, 1815, 315);
    Combo1->setAccessibleName(QStringLiteral("Категория вопросов"));
    Combo2->setAccessibleName(QStringLiteral("Язык"));
    Command2 = makeButton(this, QStringLiteral("Command2"));
    placeTwips(*Command2, 120, 3000, 1215, 495);
    Command3 = makeButton(this, QStringLiteral("Command3"));
    placeTwips(*Command3, 1440, 3000, 1215, 495);
    Command4 = makeButton(this, QStringLiteral("Command4"));
    placeTwips(*Command4, 2760, 3000, 1215, 495);
    Command1 = makeButton(this, QStringLiteral("Command1"));
    placeTwips(*Command1, 4080, 3000, 1215, 495);

    connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOptions::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmOptions::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOptions::Command4_Click);

    setCloseOnEscape(true);
    Form_Load();
    setSpokenLabel(*Label1, *Combo1);
    setSpokenLabel(*Label2, *Combo2);
}

void frmOptions::Form_Load()
{
    const bool loaded = runLoadStage(fileNotFoundText(QStringLiteral("texts5.bt")), [this] {
        readOptionsTable([this](OptionsText which, const QString& text) {
            switch (which) {
            case OptionsText::Title:
                setWindowTitle(shownTitle(text));
                break;
            case OptionsText::Command1:
                Command1->setText(shownText(text));
                break;
            case OptionsText::Label1:
                Label1->setText(shownText(text));
                break;
            case OptionsText::Category:
                Combo1->addItem(shownText(text));
                break;
            case OptionsText::Label2:
                Label2->setText(shownText(text));
                break;
            case OptionsText::Language:
                Combo2->addItem(shownText(text));
                break;
            case OptionsText::Command2:
                Command2->setText(shownText(text));
                break;
            case OptionsText::Command3:
                Command3->setText(shownText(text));
                break;
            case OptionsText::Command4:
                Command4->setText(shownText(text));
                break;
            }
        });
    });
    // The first items are chosen only once the whole table has been read; a list filled
    // by a table that broke off shows no choice at all.
    Combo1->setCurrentIndex(loaded ? 0 : -1);
    Combo2->setCurrentIndex(loaded ? 0 : -1);
}

void frmOptions::Command1_Click()
{
    // Only the first category and language exist so far; "no choice" is not the first.
    if (Combo1->currentIndex() != 0)
        MsgBox(QStringLiteral("Доступна только категория ") + Combo1->itemText(0) + QStringLiteral("!\r\nКатегория ")
                + Combo1->currentText() + QStringLiteral(" находится в разработке."),
            MsgButtons::OK, MsgIcon::Critical, QString());
    if (Combo2->currentIndex() != 0)
        MsgBox(QStringLiteral("Доступен только ") + Combo2->itemText(0) + QStringLiteral(" язык!"), MsgButtons::OK,
            MsgIcon::Critical, QString());
    Unload();
}

SavedGame frmOptions::currentGame() const
{
    SavedGame game;
    game.PlayerName = m_state.PlayerName;
    game.QuestText = m_main.Label1->text();
    game.AnsText1 = m_main.Option1->text();
    game.AnsText2 = m_main.Option2->text();
    game.AnsText3 = m_main.Option3->text();
    game.AnsText4 = m_main.Option4->text();
    game.TrueAnsText = m_state.TrueAnsText;
    game.score = m_main.Label3->text();
    game.verdict = m_main.Label2->text();
    game.QuestNumb = m_state.QuestNumb;
    game.fiftyAvailable = m_main.Command7->isEnabled();
    game.phoneAvailable = m_main.Command8->isEnabled();
    game.pollAvailable = m_main.Command9->isEnabled();
    game.countdown = m_main.Label6->text();
    game.countdownRunning = m_main.Timer2.isActive();
    return game;
}

void frmOptions::Command2_Click()
{
    runLoadStage(
        fileNotFoundText(QStringLiteral("save.bt")), [this] { writeSavedGame(savedGamePath(), currentGame()); });
}

void frmOptions::Command3_Click()
{
    // The whole file is read and checked before the main window is touched, so a
    // damaged save changes nothing instead of leaving a game half restored.
    SavedGame game;
    if (runLoadStage(fileNotFoundText(QStringLiteral("save.bt")), [&game] { game = readSavedGame(savedGamePath()); }))
        restoreGame(game);
}

void frmOptions::restoreGame(const SavedGame& game)
{
    m_state.PlayerName = game.PlayerName;
    // The saved question becomes the current one.
    static_cast<Question&>(m_state) = game;
    m_main.Label3->setText(game.score);
    m_main.Label2->setText(game.verdict);
    m_state.QuestNumb = game.QuestNumb;
    m_main.Command7->setEnabled(game.fiftyAvailable);
    m_main.Command8->setEnabled(game.phoneAvailable);
    m_main.Command9->setEnabled(game.pollAvailable);
    m_main.Label6->setText(game.countdown);
    // A countdown that is already running goes on from where it is.
    if (!game.countdownRunning)
        m_main.Timer2.stop();
    else if (!m_main.Timer2.isActive())
        m_main.Timer2.start();

    // The answers go back to the places they were shown in, without a new shuffle, and
    // can be answered again even when the game had ended when it was saved.
    m_main.Label1->setText(m_state.QuestText);
    m_main.Option1->setText(m_state.AnsText1);
    m_main.Option2->setText(m_state.AnsText2);
    m_main.Option3->setText(m_state.AnsText3);
    m_main.Option4->setText(m_state.AnsText4);
    m_main.Label4->setText(m_state.QuestNumbCaption + QString::number(m_state.QuestNumb));
    for (OptionButton* option : m_main.options())
        option->setEnabled(true);
    m_main.Command1->setEnabled(true);
    m_main.setWindowTitle(shownTitle(m_main.gameTitle()));
    m_main.announceQuestion();
}

void frmOptions::Command4_Click()
{
    Unload();
    frmDop dop;
    ShowModal(dop);
}
