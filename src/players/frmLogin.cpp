#include "frmLogin.h"

#include "PlayerCombo.h"
#include "app/GameState.h"
#include "formats/FileErrors.h"
#include "formats/FileLimits.h"
#include "formats/PlayerFiles.h"
#include "formats/TextTable.h"
#include "frmPass.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"
#include "players/PlayerNameValidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmLogin::frmLogin(GameState& state, frmMain& main, QWidget* parent)
    : Form(parent)
    , m_state(state)
    , m_main(main)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4680, 1650);
    setBackColor(*this, systemWindowText());

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setForeColor(*Label1, QColor(255, 0, 0));
    placeTwips(*Label1, 120, 120, 4455, 255);

    Combo1 = new PlayerCombo(this);
    Combo1->setFont(gameFont(QStringLiteral("Courier New"), 12, true));
    Combo1->setValidator(new PlayerNameValidator(Combo1));
    QPalette comboColors = Combo1->palette();
    for (auto role : { QPalette::Base, QPalette::Button })
        comboColors.setColor(role, systemWindowFrame());
    for (auto role : { QPalette::Text, QPalette::ButtonText })
        comboColors.setColor(role, QColor(255, 255, 0));
    // The style draws the box's frame from the window colour; a grey one keeps the
    // black box visible on the black window.
    comboColors.setColor(QPalette::Window, QColor(192, 192, 192));
    Combo1->setPalette(comboColors);
    placeTwips(*Combo1, 120, 480, 4455, 390);
    Combo1->setAccessibleName(QStringLiteral("Имя игрока"));
    Combo1->setAccessibleDescription(QStringLiteral("Выберите игрока из списка стрелками или введите новое имя"));
    Combo1->lineEdit()->setAccessibleName(Combo1->accessibleName());

    Command2 = new CommandButton(QStringLiteral("Command2"), this);
    placeTwips(*Command2, 120, 1080, 1215, 495);
    Command3 = new CommandButton(QStringLiteral("Command3"), this);
    placeTwips(*Command3, 1680, 1080, 1335, 495);
    Command1 = new CommandButton(QStringLiteral("Command1"), this);
    placeTwips(*Command1, 3360, 1080, 1215, 495);
    Command1->setDefault(true);

    setTabOrder(Command1, Combo1);
    setTabOrder(Combo1, Command2);
    setTabOrder(Command2, Command3);

    connect(Command1, &QPushButton::clicked, this, &frmLogin::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmLogin::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmLogin::Command3_Click);

    Form_Load();
    Command1->setFocus();
}

void frmLogin::Form_Load()
{
    // Each step needs the one before: without the captions the list is not read, and
    // a list that ended early is not one the stored position can be trusted for.
    const bool captionsRead = runLoadStage(fileNotFoundText(QStringLiteral("texts8.bt")), [this] {
        readTextTable(QStringLiteral("frmLogin"), {
            [this](const QString& text) { setWindowTitle(shownTitle(text)); },
            [this](const QString& text) { Label1->setText(shownText(text)); },
            [this](const QString& text) { Command1->setText(shownText(text)); },
            [this](const QString& text) { Command2->setText(shownText(text)); },
            [this](const QString& text) { Command3->setText(shownText(text)); },
        });
    });
    if (!captionsRead)
        return;
    const bool listRead = runLoadStage(fileNotFoundText(QStringLiteral("users.bt")),
        [this] { readPlayerList([this](const QString& name) { Combo1->addEntry(name); }); });
    if (!listRead)
        return;
    runLoadStage(fileNotFoundText(QStringLiteral("config.bt")), [this] {
        const int16_t position = readLastPlayer();
        if (position < -1 || position >= Combo1->count())
            throw FileError(QStringLiteral("The last player lies outside the list"));
        Combo1->setListIndex(position);
    });
}

void frmLogin::Command3_Click()
{
    const QString name = Combo1->currentText();
    if (name.isEmpty() || isReservedPlayer(name)) {
        MsgBox(QStringLiteral("Невозможно создать игрока '") + name + QStringLiteral("'."), MsgButtons::OK,
            MsgIcon::Critical, QStringLiteral("Ошибка..."));
        return;
    }
    // A full list keeps every player it has: one more could not be counted in users.bt.
    if (Combo1->count() >= fileLimits::kListEntries) {
        MsgBox(QStringLiteral("Список игроков полон!"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Ошибка..."));
        return;
    }
    Combo1->addEntry(name);
}

void frmLogin::Command2_Click()
{
    const int selected = Combo1->listIndex();
    if (selected < 0)
        return;
    if (isReservedPlayer(Combo1->currentText())) {
        MsgBox(QStringLiteral("Этого игрока удалить нельзя!"), MsgButtons::OK, MsgIcon::Critical,
            QStringLiteral("Неа..."));
        return;
    }
    Combo1->removeEntry(selected);
    Combo1->setListIndex(Combo1->count() - 1);
}

void frmLogin::Command1_Click()
{
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Вы не представились."), MsgButtons::OK, MsgIcon::Information, QStringLiteral("Упс..."));
        Combo1->setFocus();
        return;
    }
    m_state.PlayerName = Combo1->currentText();
    if (isReservedPlayer(m_state.PlayerName))
        ShowPass();

    // The three files are written one after the other; a failure leaves those before it
    // written and the window open, so the player can try again or close it.
    const QStringList names = Combo1->entries();
    const int position = Combo1->listIndex();
    if (!runLoadStage(fileNotFoundText(QStringLiteral("users.bt")), [&] { writePlayerList(names); }))
        return;
    if (!runLoadStage(
            QStringLiteral("Файл не может быть создан!"), [&] { writePlayerFile(m_state.PlayerName, position); }))
        return;
    if (!runLoadStage(fileNotFoundText(QStringLiteral("config.bt")), [&] { writeLastPlayer(position); }))
        return;
    Unload();
}

void frmLogin::ShowPass()
{
    frmPass pass(m_state, m_main, this);
    ShowModal(pass);
}

void frmLogin::Form_Unload()
{
    if (m_state.PlayerName.isEmpty())
        m_state.PlayerName = QStringLiteral("Человек");
}
