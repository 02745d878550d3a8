#include "frmMain.h"

#include "GameState.h"
#include "WindowPosition.h"
#include "formats/DataFiles.h"
#include "formats/DataPaths.h"
#include "formats/Palette.h"
#include "formats/QuestionBank.h"
#include "formats/TextFile.h"
#include "formats/TextTable.h"
#include "platform/CaptionLabel.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/FrameBox.h"
#include "platform/LoadStage.h"
#include "platform/OptionButton.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"
#include "players/frmLogin.h"
#include "windows/frmBest.h"
#include "windows/frmHelp.h"
#include "windows/frmOptions.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kKeyF1 = 112;
constexpr int kKeyF12 = 123;
constexpr int kKey1 = 49;
constexpr int kKeyM = 77;

// The key that carries M on the Latin layout carries Ь on the Russian one.
constexpr int kQtKeyCyrillicSoftSign = 0x042c;

/// The key code of a key the main window acts on when it goes down, or 0: the digits 1..4
/// (main block or keypad) and M, without Ctrl, Alt or Meta.
int keyDownCode(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_4)
        return kKey1 + (key.key() - Qt::Key_1);
    if (key.key() == Qt::Key_M || key.key() == kQtKeyCyrillicSoftSign)
        return kKeyM;
    return 0;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, int left, int top, const QFont& font)
{
    auto* button = new CommandButton(caption, parent);
    // A button the player has moved the focus to takes Enter itself.
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFont(font);
    placeTwips(*button, left, top, 1215, 495);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                  const QFont& font, Qt::Alignment alignment)
{
    auto* label = new CaptionLabel(caption, parent);
    // Questions and captions come from data files: a "<b>" in one is text to show.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    placeTwips(*label, left, top, width, height);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                     const QFont& font)
{
    auto* frame = new FrameBox(caption, parent);
    frame->setFont(font);
    placeTwips(*frame, left, top, width, height);
    return frame;
}

} // namespace

frmMain::frmMain(GameState& state, QWidget* parent) : Form(parent), m_state(state)
{
    buildControls();
    nameControls();
    Form_Initialize();
}

frmMain::~frmMain()
{
    qApp->removeEventFilter(this);
}

void frmMain::buildControls()
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(10440, 5025);

    const QFont frameFont = gameFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont statusFont = gameFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    Frame1 = makeFrame(this, QStringLiteral("fmQuest"), 0, 0, 7575, 2055, frameFont);
    Label1 = makeLabel(Frame1, QStringLiteral("lblQuest"), 120, 240, 7335, 1695,
                       gameFont(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    Frame2 = makeFrame(this, QStringLiteral("fmAns"), 0, 2040, 7575, 2295, frameFont);
    const QFont answerFont = gameFont(QStringLiteral("Arial"), 9.75, true);
    const std::array<int, 4> answerTops{240, 720, 1200, 1680};
    std::array<OptionButton*, 4> answers{};
    for (int i = 0; i < 4; ++i) {
        answers[i] = new OptionButton(QStringLiteral("optAns_%1").arg(i + 1), Frame2);
        answers[i]->setFont(answerFont);
        placeTwips(*answers[i], 120, answerTops[i], 7335, 495);
    }
    Option1 = answers[0];
    Option2 = answers[1];
    Option3 = answers[2];
    Option4 = answers[3];

    Frame3 = makeFrame(this, QStringLiteral("fmStat"), 7560, 0, 2895, 4335, frameFont);
    Label5 = makeLabel(Frame3, QStringLiteral("lblTrueAnss"), 120, 415, 1815, 255, statusFont, Qt::AlignLeft | Qt::AlignTop);
    Label3 = makeLabel(Frame3, QStringLiteral("0"), 1920, 240, 855, 615,
                       gameFont(QStringLiteral("Lucida Console"), 36, true), centred);
    Label6 = makeLabel(Frame3, QStringLiteral("Label6"), 120, 3240, 2655, 255, statusFont, centred);
    Label4 = makeLabel(Frame3, QStringLiteral("lblQuestNumb"), 120, 3600, 2655, 255, statusFont, centred);
    Label2 = makeLabel(Frame3, QStringLiteral("lblStatAns"), 120, 3960, 2655, 255, statusFont, centred);
    setForeColor(*Label4, QColor(255, 255, 255));
    setForeColor(*Label5, QColor(255, 128, 0));
    setForeColor(*Label6, QColor(0, 255, 0));

    // The lifeline panel lies over the status frame, so it is made after it.
    const QFont lifelineFont = gameFont(QStringLiteral("MS Sans Serif"), 8.25);
    Command7 = makeButton(this, QStringLiteral("Command7"), 7680, 1560, lifelineFont);
    Command8 = makeButton(this, QStringLiteral("Command8"), 9120, 1560, lifelineFont);
    Command9 = makeButton(this, QStringLiteral("Command9"), 7680, 2160, lifelineFont);
    Command10 = makeButton(this, QStringLiteral("Command10"), 9120, 2160, lifelineFont);
    Command10->setEnabled(false);

    Command1 = makeButton(this, QStringLiteral("cmdOK"), 120, 4440, frameFont);
    Command6 = makeButton(this, QStringLiteral("cmdNew"), 1920, 4440, frameFont);
    Command5 = makeButton(this, QStringLiteral("cmdBest"), 3240, 4440, frameFont);
    Command4 = makeButton(this, QStringLiteral("cmdOptions"), 4560, 4440, frameFont);
    Command3 = makeButton(this, QStringLiteral("cmdHelp"), 5880, 4440, frameFont);
    Command2 = makeButton(this, QStringLiteral("cmdExit"), 9120, 4440, frameFont);
    // Enter submits the selected answer when no other button has the focus.
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMain::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmMain::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMain::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmMain::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmMain::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmMain::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &frmMain::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &frmMain::Command9_Click);

    File1.setPattern(QStringLiteral("*.qs"));
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, &frmMain::Timer2_Timer);
    connect(&mmc, &MciControl::Done, this, &frmMain::mmc_Done);

    // Key preview: the window sees the keys released in any of its controls.
    qApp->installEventFilter(this);
}

void frmMain::Form_Initialize()
{
    runLoadStage(fileNotFoundText(QStringLiteral("pos.bt")), [this] { readPosition(*this, m_storedPosition); });
}

void frmMain::Form_Load()
{
    Randomize();
    if (!runLoadStage(fileNotFoundText(QStringLiteral("textsKV.bt")), [this] { readMainTextTable(); }))
        return;
    if (!runLoadStage(fileNotFoundText(QStringLiteral("mx.bt")), [this] { m_state.QuestLimit = readQuestionLimit(); }))
        return;
    if (!runLoadStage(fileNotFoundText(QStringLiteral("colors.bt")), [this] {
            readPalette(dataFilePath(DataFileKind::Palette),
                        [this](int entry, PaletteRgb color) { applyPaletteEntry(entry, QColor(color)); });
            openGame();
        }))
        return;
    runLoadStage(QStringLiteral("Не найден файл sounds\\config.bt!"), [this] { startMusic(); });
}

void frmMain::readMainTextTable()
{
    const auto into = [](QString& value) { return [&value](const QString& text) { value = text; }; };
    const auto captionOf = [](auto* control) { return [control](const QString& text) { control->setText(text); }; };
    QList<TableLineSink> lines {into(m_state.TitlePart1), into(m_state.TitlePart2), into(m_state.TitlePart3),
        into(m_deferredCaptions[0]), // Frame1
        captionOf(Label1)};
    for (int i = 1; i <= 6; ++i) // Frame2, Option1..Option4, Frame3
        lines << into(m_deferredCaptions[i]);
    lines << into(m_deferredCaptions[7]); // Command1
    lines << captionOf(Label2) << captionOf(Label3) // the score, read back as a number
          << captionOf(Command2) << captionOf(Command3) << captionOf(Command4) << captionOf(Command5)
          << into(m_state.QuestNumbCaption) << captionOf(Label5) << captionOf(Command6) << captionOf(Command7)
          << captionOf(Command8) << captionOf(Command9) << captionOf(Command10) << captionOf(Label6);
    readTextTable(QStringLiteral("frmMain"), lines);
}

void frmMain::applyPaletteEntry(int entry, const QColor& color)
{
    const std::array<QPushButton*, 10> buttons{Command1, Command2, Command3, Command4, Command5,
                                               Command6, Command7, Command8, Command9, Command10};
    const auto answers = options();
    if (entry == 1) {
        setBackColor(*this, color);
    } else if (entry == 2) {
        setForeColor(*this, color);
    } else if (entry >= 3 && entry <= 5) {
        QGroupBox* frames[] = {Frame1, Frame2, Frame3};
        setBackColor(*frames[entry - 3], color);
    } else if (entry >= 6 && entry <= 8) {
        QGroupBox* frames[] = {Frame1, Frame2, Frame3};
        setForeColor(*frames[entry - 6], color);
    } else if (entry == 9) {
        setForeColor(*Label1, color);
    } else if (entry == 10) {
        setForeColor(*Label2, color);
    } else if (entry == 11) {
        setForeColor(*Label3, color);
    } else if (entry >= 12 && entry <= 21) {
        setBackColor(*buttons[entry - 12], color);
    } else if (entry >= 22 && entry <= 31) {
        setMaskColor(*buttons[entry - 22], color);
    } else if (entry >= 32 && entry <= 35) {
        setBackColor(*answers[entry - 32], color);
    } else if (entry >= 36 && entry <= 39) {
        setForeColor(*answers[entry - 36], color);
    } else if (entry >= 40 && entry <= 43) {
        setMaskColor(*answers[entry - 40], color);
    }
}

void frmMain::openGame()
{
    {
        frmLogin login(m_state, *this);
        ShowModal(login);
    }
    // A main window blocked by the password gate keeps the title the gate gave it.
    if (!m_blocked)
        setWindowTitle(shownTitle(gameTitle()));
    QWidget* const deferredTargets[] = {Frame1, Frame2, Option1, Option2, Option3, Option4, Frame3, Command1};
    for (int i = 0; i < 8; ++i) {
        if (auto* frame = qobject_cast<QGroupBox*>(deferredTargets[i]))
            frame->setTitle(m_deferredCaptions[i]);
        else
            static_cast<QAbstractButton*>(deferredTargets[i])->setText(m_deferredCaptions[i]);
    }
    m_state.QuestNumb = 1;
    Label4->setText(m_state.QuestNumbCaption + QString::number(1));
    LoadQuest(m_state.QuestNumb);
}

QString frmMain::gameTitle() const
{
    return m_state.TitlePart1 + m_state.TitlePart2 + m_state.TitlePart3 + m_state.TitlePart2 + m_state.PlayerName;
}

void frmMain::startMusic()
{
    TextFileReader reader(dataFilePath(DataFileKind::MusicList), dataFileBound(DataFileKind::MusicList));
    reader.skipLine();
    reader.skipLine();
    mmc.setWait(true);
    mmc.setShareable(false);
    mmc.setFileName(musicFilePath(reader.readLine()));
    m_music.play();
    reader.skipLine();
}

void frmMain::mmc_Done()
{
    // The music plays once; nothing starts it again.
}

void frmMain::Command2_Click()
{
    if (runLoadStage(fileNotFoundText(QStringLiteral("pos.bt")), [this] { writePosition(*this, m_storedPosition); }))
        EndProgram();
}

void frmMain::Command3_Click()
{
    frmHelp help;
    ShowModal(help);
}

void frmMain::Command4_Click()
{
    frmOptions optionsWindow(m_state, *this);
    ShowModal(optionsWindow);
}

void frmMain::Command5_Click()
{
    frmBest best;
    ShowModal(best);
}

void frmMain::Form_KeyUp(int keyCode)
{
    if (keyCode == kKeyF12)
        Command2->click();
    else if (keyCode == kKeyF1)
        Command3->click();
}

bool frmMain::Form_KeyDown(int keyCode)
{
    if (keyCode == kKeyM) {
        m_music.toggle();
        return true;
    }
    const int place = keyCode - kKey1;
    if (place < 0 || place > 3)
        return false;
    OptionButton* answer = options()[place];
    if (answer->isEnabled()) {
        answer->setValue(true);
        // As a click on it would: Enter then goes to the submit button, and the arrow
        // keys move on from this answer.
        answer->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

bool frmMain::focusNextPrevChild(bool next)
{
    // The game disables the control that has the focus (a used lifeline, the answers at
    // a time-out). Qt would pass the focus on to the next button, where Enter would
    // press it unasked: a time-out would let Enter start a new game or leave it.
    // The focus goes nowhere instead; Enter then means the submit button again.
    if (QWidget* focused = focusWidget(); focused && !focused->isEnabled())
        return false;
    return Form::focusNextPrevChild(next);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this) {
            // A held Enter submits one answer, not one for each repeat of the keyboard.
            if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
                return true;
            if (const int code = keyDownCode(*key); code && !key->isAutoRepeat() && Form_KeyDown(code))
                return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget && widget->window() == this && !key->isAutoRepeat()
            && (key->key() == Qt::Key_F12 || key->key() == Qt::Key_F1)) {
            // Taken here, so the release does not travel on to the parent widgets.
            Form_KeyUp(key->key() == Qt::Key_F12 ? kKeyF12 : kKeyF1);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void frmMain::blockWindow()
{
    for (QWidget* control : std::initializer_list<QWidget*>{Option1, Option2, Option3, Option4, Command1, Command3,
                                                             Command4, Command5, Command6, Command7, Command8,
                                                             Command9, Command10})
        control->setEnabled(false);
    setWindowTitle(QStringLiteral("Приложение заблокировано..."));
    m_blocked = true;
}

void frmMain::Form_Unload()
{
    // Closing the window through its frame ends the game without storing the position.
    EndProgram();
}
