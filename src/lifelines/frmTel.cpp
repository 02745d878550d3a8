#include "frmTel.h"

#include "app/GameState.h"
#include "formats/TextTable.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/Random.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

struct KeyPlace
{
    int left;
    int top;
    char character;
};

// The keypad by key index: "*" and "#" flank "0" on the bottom row.
constexpr std::array<KeyPlace, 12> kKeys{{
    {120, 480, '1'},
    {960, 480, '2'},
    {1800, 480, '3'},
    {120, 1200, '4'},
    {960, 1200, '5'},
    {1800, 1200, '6'},
    {120, 1920, '7'},
    {960, 1920, '8'},
    {1800, 1920, '9'},
    {960, 2640, '0'},
    {120, 2640, '*'},
    {1800, 2640, '#'},
}};

constexpr int kStarKey = 10;
constexpr int kSeconds = 30;
constexpr int kShortestNumber = 5;

// Shift+3 gives "№" on the Russian layout, where the Latin one gives "#".
constexpr int kQtKeyNumeroSign = 0x2116;

QPushButton* makeButton(QWidget* parent, const QString& caption, const QFont& font)
{
    auto* button = new CommandButton(caption, parent);
    button->setAutoDefault(false);
    button->setFont(font);
    return button;
}

/// The text the friend names for a draw 0..20 of the answer.
QString friendsAnswer(int16_t draw, const GameState& state)
{
    switch (draw) {
    case 6: return state.AnsText1;
    case 7: return state.AnsText2;
    case 8: return state.AnsText3;
    case 9: return state.AnsText4;
    default:
        // 0..5, 10..19, and 20 at the very end of the draw's range: the friend knows it.
        return state.TrueAnsText;
    }
}

} // namespace

frmTel::frmTel(GameState& state, QWidget* parent) : Form(parent), m_state(state)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4680, 3495);
    setBackColor(*this, systemButtonText());

    const QColor red(255, 0, 0);
    const QFont buttonFont = gameFont(QStringLiteral("MS Sans Serif"), 8.25);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75));
    setForeColor(*Label1, red);
    placeTwips(*Label1, 120, 120, 4455, 255);

    for (int i = 0; i < 12; ++i) {
        const QFont keyFont = i == kStarKey ? gameFont(QStringLiteral("MS Sans Serif"), 18) : buttonFont;
        Command1[i] = makeButton(this, QStringLiteral("Command1"), keyFont);
        placeTwips(*Command1[i], kKeys[i].left, kKeys[i].top, 735, 615);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    // A line two pixels wide between the keypad and the number panel.
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::NoFrame);
    setBackColor(*Line1, red);
    placeTwips(*Line1, 2760 - kTwipsPerPixel, 480, 2 * kTwipsPerPixel, 3240 - 480);

    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFont(buttonFont);
    setForeColor(*Label2, red);
    placeTwips(*Label2, 2880, 480, 1695, 255);

    Text1 = new QLineEdit(QStringLiteral("-------"), this);
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(kNumberLength);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    setBackColor(*Text1, systemMenuText());
    setForeColor(*Text1, red);
    placeTwips(*Text1, 2880, 720, 1695, 315);

    Command4 = makeButton(this, QStringLiteral("Command4"), buttonFont);
    placeTwips(*Command4, 4080, 1080, 495, 495);
    Command2 = makeButton(this, QStringLiteral("Command2"), buttonFont);
    placeTwips(*Command2, 2880, 2880, 1215, 495);
    Command3 = makeButton(this, QStringLiteral("Command3"), buttonFont);
    placeTwips(*Command3, 4080, 2880, 495, 495);
    connect(Command2, &QPushButton::clicked, this, &frmTel::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTel::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTel::Command4_Click);
    Command2->setDefault(true);

    Timer1.setInterval(1000);
    Timer2.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &frmTel::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frmTel::Timer2_Timer);
    connect(&Timer3, &QTimer::timeout, this, &frmTel::Timer3_Timer);

    Form_Load();
    nameControls();
    setCloseOnEscape(true);
    // The countdown runs from the opening, whatever the table held.
    Timer1.start();
}

void frmTel::nameControls()
{
    // The title shows the countdown; the keys show a digit over letters.
    setAccessibleName(QStringLiteral("Звонок другу"));
    for (int i = 0; i < 12; ++i) {
        const QChar character = keyCharacter(i);
        Command1[i]->setAccessibleName(character == u'*'   ? QStringLiteral("звёздочка")
                                           : character == u'#' ? QStringLiteral("решётка")
                                                               : QString(character));
    }
    Text1->setAccessibleName(QStringLiteral("Номер телефона"));
    Text1->setAccessibleDescription(QStringLiteral("Набирается клавишами от 0 до 9, звёздочкой и решёткой"));
    Command4->setAccessibleName(QStringLiteral("Стереть номер"));
    Command2->setAccessibleName(QStringLiteral("Набрать номер"));
    Command3->setAccessibleName(QStringLiteral("Закрыть"));
}

QChar frmTel::keyCharacter(int index)
{
    return QChar::fromLatin1(kKeys.at(static_cast<std::size_t>(index)).character);
}

void frmTel::Form_Load()
{
    Randomize();
    runLoadStage(fileNotFoundText(QStringLiteral("texts6.bt")), [this] { readTextTable(); });
    m_state.TelSeconds = kSeconds;
}

void frmTel::readTextTable()
{
    QList<TableLineSink> lines {
        [this](const QString& text) { setWindowTitle(shownTitle(text)); },
        [this](const QString& text) { Label1->setText(shownText(text)); },
    };
    // Each key caption is two lines of the table, the second under the first; a key
    // takes its caption once both are read.
    const auto upper = std::make_shared<QString>();
    for (QPushButton* key : Command1) {
        lines << [upper](const QString& text) { *upper = text; };
        lines << [key, upper](const QString& text) { key->setText(*upper + u'\n' + text); };
    }
    lines << [this](const QString& text) { Label2->setText(shownText(text)); };
    lines << [this](const QString& text) { Command2->setText(shownText(text)); };
    lines << [this](const QString& text) { Text1->setText(text.left(kNumberLength)); };
    lines << [this](const QString& text) { Command3->setText(shownText(text)); };
    lines << [this](const QString& text) { Command4->setText(shownText(text)); };
    ::readTextTable(QStringLiteral("frmTel"), lines);
}

void frmTel::Command1_Click(int index)
{
    m_lastKey = index;
    if (Text1->text().size() < kNumberLength)
        Text1->setText(Text1->text() + keyCharacter(index));
}

void frmTel::Command2_Click()
{
    const QString number = Text1->text();
    if (number.isEmpty()) {
        MsgBox(QStringLiteral("Номер телефона не введён!"), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("Пусто..."), this);
        return;
    }
    if (number.size() < kShortestNumber) {
        MsgBox(QStringLiteral("Номер должен состоять минимум из 5 цифр!"), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("???"), this);
        return;
    }
    Timer2.start();
    // Disabled with the focus, a button would hand it on to the close button beside it.
    if (Command2->hasFocus() || Command4->hasFocus())
        Command1[m_lastKey]->setFocus(Qt::OtherFocusReason);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
}

void frmTel::Command3_Click()
{
    Unload();
}

void frmTel::Command4_Click()
{
    Text1->clear();
}

void frmTel::Timer1_Timer()
{
    --m_state.TelSeconds;
    if (m_state.TelSeconds == 0) {
        Timer1.stop();
        setWindowTitle(QStringLiteral("0 - время закончилось..."));
        Command2->setEnabled(false);
        Unload();
        return;
    }
    setWindowTitle(QString::number(m_state.TelSeconds));
}

void frmTel::Timer2_Timer()
{
    Timer2.stop();
    // The number is read as the box opens, so keys pressed while connecting count.
    callMessage(QStringLiteral("Номер ") + Text1->text()
                    + QStringLiteral(" набран. Вы соединены с требуемым абонентом...\r\nЖдите ответа..."),
                QStringLiteral("Yes!!!"));
    // The countdown may have closed the window while the box was open; the call is over then.
    if (isUnloaded())
        return;
    m_state.TelDelay = static_cast<int16_t>(500 + RandomDraw(16000));
    Timer3.setInterval(m_state.TelDelay);
    Timer3.start();
}

void frmTel::Timer3_Timer()
{
    Timer3.stop();
    m_state.TelDraw = RandomDraw(20);
    callMessage(QStringLiteral("Я думаю, правильный ответ: '") + friendsAnswer(m_state.TelDraw, m_state)
                    + QStringLiteral("'."),
                QString());
}

void frmTel::callMessage(const QString& text, const QString& title)
{
    MsgBox(text, MsgButtons::OK, MsgIcon::Information, title, this);
}

QPushButton* frmTel::buttonForKey(const QKeyEvent& event) const
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    switch (event.key()) {
    case Qt::Key_Backspace: return Command4;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Command2;
    default: break;
    }
    QChar character;
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        character = QChar(u'0' + (event.key() - Qt::Key_0));
    else if (event.key() == Qt::Key_Asterisk)
        character = u'*';
    else if (event.key() == Qt::Key_NumberSign || event.key() == kQtKeyNumeroSign)
        character = u'#';
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (!character.isNull() && character == QChar::fromLatin1(kKeys[i].character))
            return Command1[i];
    return nullptr;
}

void frmTel::keyPressEvent(QKeyEvent* event)
{
    QPushButton* button = buttonForKey(*event);
    if (!button) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key presses its button once, as a held mouse button does.
    if (event->isAutoRepeat())
        return;
    // A key pressed while another is still down: that one counts first.
    clickHeldButton();
    if (!button->isEnabled())
        return;
    // As with the mouse, the button goes down with the key and is clicked when the key
    // comes up, so the player sees which key went.
    button->setDown(true);
    m_heldButton = button;
    m_heldKey = event->key();
}

void frmTel::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && m_heldButton && event->key() == m_heldKey) {
        event->accept();
        clickHeldButton();
        return;
    }
    Form::keyReleaseEvent(event);
}

void frmTel::changeEvent(QEvent* event)
{
    // A message box that opens while a key is down takes its release; the key then
    // comes up without a click, as a mouse button does that is let go elsewhere.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_heldButton) {
        m_heldButton->setDown(false);
        m_heldButton = nullptr;
        m_heldKey = 0;
    }
    Form::changeEvent(event);
}

void frmTel::clickHeldButton()
{
    QPushButton* const button = m_heldButton;
    m_heldButton = nullptr;
    m_heldKey = 0;
    if (!button)
        return;
    button->setDown(false);
    // The click runs the handler just as the mouse does; a button disabled meanwhile
    // ignores it.
    button->click();
}

void frmTel::Form_Unload()
{
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    // Every box of this window goes with it, wherever it stands. A box the main window
    // opened meanwhile (its own countdown running out) may stand on this window or on
    // one of its boxes; it is the main window's and stays for the player.
    CloseOpenBoxes(*this);
}
