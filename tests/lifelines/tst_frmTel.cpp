// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LifelineFixture.h"
#include "app/GameState.h"
#include "lifelines/frmTel.h"
#include "platform/Colors.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kConnected = QStringLiteral(" набран. Вы соединены с требуемым абонентом...\r\nЖдите ответа...");

/// Presses the keys that append the given characters, in order.
void press(frmTel& tel, const QString& characters)
{
    for (QChar c : characters) {
        int index = 0;
        while (frmTel::keyCharacter(index) != c)
            ++index;
        tel.Command1_Click(index);
    }
}

/// A question whose four answers in file order all differ from the correct answer.
void setQuestion(GameState& state)
{
    state.AnsText1 = QStringLiteral("Менделеев");
    state.AnsText2 = QStringLiteral("Ломоносов");
    state.AnsText3 = QStringLiteral("Попов");
    state.AnsText4 = QStringLiteral("Павлов");
    state.TrueAnsText = QStringLiteral("Павлов ");
}

/// A phone window shown and active, so that keys reach it as they reach the player's.
struct ShownTel
{
    explicit ShownTel(GameState& state) : tel(state) { tel.show(); }
    bool activate() { return QTest::qWaitForWindowActive(&tel); }
    /// Keys typed on the keyboard, each pressed and released.
    void type(const QString& keys)
    {
        for (QChar c : keys)
            QTest::keyClick(tel.windowHandle(), c.toLatin1());
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(tel.windowHandle(), key, modifiers);
    }
    frmTel tel;
};

} // namespace

class tst_frmTel : public QObject
{
    Q_OBJECT

private slots:
    void tableCaptionsGoToTheirControls();
    void windowColoursFollowItsDesign();
    void keysAppendTheirCharacters_data();
    void keysAppendTheirCharacters();
    void eighthKeyLeavesSevenCharacters();
    void startingTextLongerThanSevenIsCut();
    void tooShortNumberIsNotDialled_data();
    void tooShortNumberIsNotDialled();
    void fiveCharactersAreDialled_data();
    void fiveCharactersAreDialled();
    void clearingTheStartingNumberLeavesNothingToDial();
    void afterValidDialKeysAndCloseStillWork();
    void connectionNamesNumberAsShownAndStartsThinking_data();
    void connectionNamesNumberAsShownAndStartsThinking();
    void friendNamesAnswerForDraw_data();
    void friendNamesAnswerForDraw();
    void captionCountsDownAndClosesWindowAtZero();
    void countdownClosesWindowDuringThinkingTime();
    void countdownEndingWhileConnectionBoxIsOpenDropsTheCall();
    void closingLeavesABoxOfAnotherWindowOpen();
    void closingEndsTheCall_data();
    void closingEndsTheCall();
    void missingTableShowsMessageAndDesignNumber();
    void shortTableKeepsCaptionsReadSoFar();
    void keyboardKeyWorksItsKeypadKey_data();
    void keyboardKeyWorksItsKeypadKey();
    void numberTypedOnTheKeyboardIsDialledWithEnter();
    void keyboardClearsWithBackspaceAndStopsAtSevenCharacters();
    void keyboardCannotPressDisabledButtons();
};

void tst_frmTel::tableCaptionsGoToTheirControls()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("112")));
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(tel.windowTitle(), QStringLiteral("Звонок другу"));
    QCOMPARE(tel.Label1->text(), QStringLiteral("Наберите номер друга"));
    QCOMPARE(tel.Command1[0]->text(), QStringLiteral("1\n"));
    QCOMPARE(tel.Command1[1]->text(), QStringLiteral("2\nАБВ"));
    QCOMPARE(tel.Command1[8]->text(), QStringLiteral("9\nЦЧШ"));
    QCOMPARE(tel.Command1[9]->text(), QStringLiteral("0\n+"));
    QCOMPARE(tel.Command1[10]->text(), QStringLiteral("*\n"));
    QCOMPARE(tel.Command1[11]->text(), QStringLiteral("#\n"));
    QCOMPARE(tel.Label2->text(), QStringLiteral("Номер:"));
    QCOMPARE(tel.Command2->text(), QStringLiteral("Набрать"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("112"));
    QCOMPARE(tel.Command3->text(), QStringLiteral("X"));
    QCOMPARE(tel.Command4->text(), QStringLiteral("C"));
    QCOMPARE(state.TelSeconds, 30);
    QVERIFY(tel.Timer1.isActive());
    QCOMPARE(tel.Timer1.interval(), 1000);
    QVERIFY(!tel.Timer2.isActive());
    QCOMPARE(tel.Timer2.interval(), 3500);
    QVERIFY(!tel.Timer3.isActive());
}

void tst_frmTel::windowColoursFollowItsDesign()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    const QColor red(255, 0, 0);
    QCOMPARE(backColor(tel), systemButtonText());
    QCOMPARE(foreColor(*tel.Label1), red);
    QCOMPARE(foreColor(*tel.Label2), red);
    QCOMPARE(tel.Text1->palette().color(QPalette::Text), red);
    QCOMPARE(tel.Text1->palette().color(QPalette::Base), systemMenuText());
    QCOMPARE(backColor(*tel.Line1), red);
    QCOMPARE(tel.Text1->maxLength(), 7);
    QVERIFY(tel.Text1->isReadOnly());
}

void tst_frmTel::keysAppendTheirCharacters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("character");
    const QString characters = QStringLiteral("1234567890*#");
    for (int i = 0; i < 12; ++i)
        QTest::addRow("key %d", i) << i << QString(characters[i]);
}

void tst_frmTel::keysAppendTheirCharacters()
{
    QFETCH(int, index);
    QFETCH(QString, character);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("55")));
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    tel.Command1[index]->click();
    QCOMPARE(tel.Text1->text(), QStringLiteral("55") + character);
}

void tst_frmTel::eighthKeyLeavesSevenCharacters()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    press(tel, QStringLiteral("1234567"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("1234567"));
    press(tel, QStringLiteral("8"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("1234567"));
}

void tst_frmTel::startingTextLongerThanSevenIsCut()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("89161234567")));
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    QCOMPARE(tel.Text1->text(), QStringLiteral("8916123"));
    press(tel, QStringLiteral("9"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("8916123"));
}

void tst_frmTel::tooShortNumberIsNotDialled_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    QTest::newRow("empty") << "" << "Номер телефона не введён!" << "Пусто...";
    QTest::newRow("one character") << "7" << "Номер должен состоять минимум из 5 цифр!" << "???";
    QTest::newRow("four characters") << "1234" << "Номер должен состоять минимум из 5 цифр!" << "???";
}

void tst_frmTel::tooShortNumberIsNotDialled()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, title);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    press(tel, keys);

    tel.Command2->click();

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, text);
    QCOMPARE(dialogs.messages[0].title, title);
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons::OK);
    QVERIFY(tel.Command2->isEnabled());
    QVERIFY(tel.Command4->isEnabled());
    QVERIFY(!tel.Timer2.isActive());
    QCOMPARE(tel.Text1->text(), keys);
}

void tst_frmTel::fiveCharactersAreDialled_data()
{
    QTest::addColumn<QString>("startingNumber");
    QTest::addColumn<QString>("keys");

    QTest::newRow("five digits") << "" << "12345";
    QTest::newRow("stars and hashes") << "" << "*#*#*";
    QTest::newRow("seven characters") << "" << "0#1*2#3";
    QTest::newRow("starting text, no key") << "02-03" << "";
    QTest::newRow("starting text and keys") << "12" << "345";
}

void tst_frmTel::fiveCharactersAreDialled()
{
    QFETCH(QString, startingNumber);
    QFETCH(QString, keys);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(startingNumber));
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    press(tel, keys);

    tel.Command2->click();

    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(tel.Timer2.isActive());
    QVERIFY(!tel.Command2->isEnabled());
    QVERIFY(!tel.Command4->isEnabled());
    QVERIFY(!tel.Timer3.isActive());
}

void tst_frmTel::clearingTheStartingNumberLeavesNothingToDial()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("1234567")));
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    tel.Command4->click();
    QCOMPARE(tel.Text1->text(), QString());
    tel.Command2->click();

    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Номер телефона не введён!")});
    QVERIFY(!tel.Timer2.isActive());
}

void tst_frmTel::afterValidDialKeysAndCloseStillWork()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    press(tel, QStringLiteral("12345"));
    tel.Command2->click();

    QVERIFY(!tel.Command2->isEnabled());
    QVERIFY(!tel.Command4->isEnabled());
    for (QPushButton* key : tel.Command1)
        QVERIFY(key->isEnabled());
    QVERIFY(tel.Command3->isEnabled());

    tel.Command1[9]->click();
    QCOMPARE(tel.Text1->text(), QStringLiteral("123450"));

    tel.Command3->click();
    QVERIFY(tel.isUnloaded());
    QVERIFY(!tel.Timer1.isActive());
    QVERIFY(!tel.Timer2.isActive());
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_frmTel::connectionNamesNumberAsShownAndStartsThinking_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("delay");

    QTest::newRow("shortest") << 0 << 500;
    QTest::newRow("middle") << 8000 << 8500;
    QTest::newRow("longest") << 16000 << 16500;
}

void tst_frmTel::connectionNamesNumberAsShownAndStartsThinking()
{
    QFETCH(int, draw);
    QFETCH(int, delay);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    press(tel, QStringLiteral("12345"));
    tel.Command2_Click();
    // A key pressed while the call connects is part of the number the box names.
    press(tel, QStringLiteral("#"));

    bool thinkingDuringBox = true;
    dialogs.onMessage = [&](const ShownMessage&) { thinkingDuringBox = tel.Timer3.isActive(); };
    FixedRandom random({valueForDraw(16000, draw)});
    tel.Timer2_Timer();

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Номер 12345#") + kConnected);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Yes!!!"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Information);
    QCOMPARE(dialogs.messages[0].buttons, MsgButtons::OK);
    QVERIFY(!thinkingDuringBox);
    QVERIFY(!tel.Timer2.isActive());
    QCOMPARE(state.TelDelay, delay);
    QCOMPARE(tel.Timer3.interval(), delay);
    QVERIFY(tel.Timer3.isActive());
}

void tst_frmTel::friendNamesAnswerForDraw_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("answer");

    const QString correct = QStringLiteral("Павлов ");
    QTest::newRow("0") << 0 << correct;
    QTest::newRow("5") << 5 << correct;
    QTest::newRow("6") << 6 << "Менделеев";
    QTest::newRow("7") << 7 << "Ломоносов";
    QTest::newRow("8") << 8 << "Попов";
    QTest::newRow("9") << 9 << "Павлов";
    QTest::newRow("10") << 10 << correct;
    QTest::newRow("19") << 19 << correct;
    QTest::newRow("20") << 20 << correct;
}

void tst_frmTel::friendNamesAnswerForDraw()
{
    QFETCH(int, draw);
    QFETCH(QString, answer);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    setQuestion(state);
    frmTel tel(state);
    press(tel, QStringLiteral("12345"));
    tel.Command2_Click();
    FixedRandom random({valueForDraw(16000, 100), valueForDraw(20, draw)});
    tel.Timer2_Timer();
    QVERIFY(tel.Timer3.isActive());

    tel.Timer3_Timer();

    QCOMPARE(state.TelDraw, draw);
    QVERIFY(!tel.Timer3.isActive());
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages[1].text, QStringLiteral("Я думаю, правильный ответ: '") + answer + QStringLiteral("'."));
    QCOMPARE(dialogs.messages[1].title, QString());
    QCOMPARE(dialogs.messages[1].icon, MsgIcon::Information);
    QCOMPARE(dialogs.messages[1].buttons, MsgButtons::OK);
    // The window stays open after the answer, and the countdown goes on.
    QVERIFY(!tel.isUnloaded());
    QVERIFY(tel.Timer1.isActive());
}

void tst_frmTel::captionCountsDownAndClosesWindowAtZero()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    QCOMPARE(tel.windowTitle(), QStringLiteral("Звонок другу"));

    for (int seconds = 29; seconds >= 1; --seconds) {
        tel.Timer1_Timer();
        QCOMPARE(tel.windowTitle(), QString::number(seconds));
        QCOMPARE(state.TelSeconds, seconds);
        QVERIFY(!tel.isUnloaded());
    }
    tel.Timer1_Timer();

    QCOMPARE(state.TelSeconds, 0);
    QCOMPARE(tel.windowTitle(), QStringLiteral("0 - время закончилось..."));
    QVERIFY(tel.isUnloaded());
    QVERIFY(!tel.Timer1.isActive());
    QVERIFY(!tel.Command2->isEnabled());
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_frmTel::countdownClosesWindowDuringThinkingTime()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    setQuestion(state);
    frmTel tel(state);
    press(tel, QStringLiteral("12345"));
    tel.Command2_Click();
    FixedRandom random({valueForDraw(16000, 16000)});
    tel.Timer2_Timer();
    QVERIFY(tel.Timer3.isActive());

    while (!tel.isUnloaded())
        tel.Timer1_Timer();

    QVERIFY(!tel.Timer3.isActive());
    QVERIFY(!tel.Timer1.isActive());
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Номер 12345") + kConnected});
}

void tst_frmTel::countdownEndingWhileConnectionBoxIsOpenDropsTheCall()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    press(tel, QStringLiteral("12345"));
    tel.Command2_Click();
    for (int i = 0; i < 25; ++i)
        tel.Timer1_Timer();

    // The countdown keeps ticking while the connection box is open, and runs out there.
    dialogs.onMessage = [&](const ShownMessage&) {
        while (!tel.isUnloaded())
            tel.Timer1_Timer();
    };
    state.TelDelay = -1;
    FixedRandom random({valueForDraw(16000, 1000)});
    tel.Timer2_Timer();

    QVERIFY(tel.isUnloaded());
    QCOMPARE(tel.windowTitle(), QStringLiteral("0 - время закончилось..."));
    QVERIFY(!tel.Timer3.isActive());
    QCOMPARE(state.TelDelay, -1);
    QCOMPARE(random.remaining(), 1);
    QCOMPARE(dialogs.messages.size(), 1);
}

void tst_frmTel::closingLeavesABoxOfAnotherWindowOpen()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    // The main window's own countdown ran out while the call window was the active one,
    // so its message stands on this window; it is not the call's to close.
    QMessageBox lost(QMessageBox::Critical, QStringLiteral("Всё!"), QString(), QMessageBox::Ok, &tel);
    lost.show();
    while (!tel.isUnloaded())
        tel.Timer1_Timer();

    QVERIFY(lost.isVisible());
}

void tst_frmTel::closingEndsTheCall_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close button") << false;
    QTest::newRow("close box") << true;
}

void tst_frmTel::closingEndsTheCall()
{
    QFETCH(bool, closeBox);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    press(tel, QStringLiteral("12345"));
    tel.Command2_Click();
    FixedRandom random({valueForDraw(16000, 1000)});
    tel.Timer2_Timer();
    QVERIFY(tel.Timer3.isActive());

    if (closeBox)
        tel.close();
    else
        tel.Command3->click();

    QVERIFY(tel.isUnloaded());
    QVERIFY(!tel.Timer1.isActive());
    QVERIFY(!tel.Timer2.isActive());
    QVERIFY(!tel.Timer3.isActive());
    QCOMPARE(dialogs.messages.size(), 1);
}

void tst_frmTel::missingTableShowsMessageAndDesignNumber()
{
    Fixture fx;
    // The folder of the text tables is there; only the window's table is missing.
    fx.makeFolder(QStringLiteral("system/main"));
    ScriptedDialogs dialogs;
    GameState state;
    state.TelSeconds = 4;
    frmTel tel(state);

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Файл texts6.bt не найден!"));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(tel.Text1->text(), QStringLiteral("-------"));
    QCOMPARE(state.TelSeconds, 30);
    QVERIFY(tel.Timer1.isActive());

    // The design number is seven characters: it can be dialled as it is.
    tel.Command2_Click();
    QVERIFY(tel.Timer2.isActive());
}

void tst_frmTel::shortTableKeepsCaptionsReadSoFar()
{
    Fixture fx;
    // The table stops after the first key's upper line.
    fx.writeLines(QStringLiteral("system/main/texts6.bt"),
                  {"header", "header", "Звонок другу", "Наберите номер друга", "1"});
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);

    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(tel.windowTitle(), QStringLiteral("Звонок другу"));
    QCOMPARE(tel.Label1->text(), QStringLiteral("Наберите номер друга"));
    QCOMPARE(tel.Command1[0]->text(), QStringLiteral("Command1"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("-------"));
    QCOMPARE(state.TelSeconds, 30);
}

void tst_frmTel::keyboardKeyWorksItsKeypadKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // what the keyboard's key types
    QTest::addColumn<int>("button");   // -1: no key of the keypad
    QTest::addColumn<QString>("appended");
    const auto none = int(Qt::NoModifier);
    const auto keypad = int(Qt::KeypadModifier);
    for (int digit = 0; digit <= 9; ++digit) {
        const int button = digit == 0 ? 9 : digit - 1;
        const QString typed = QString::number(digit);
        QTest::addRow("%d", digit) << int(Qt::Key_0) + digit << none << typed << button << typed;
    }
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << "7" << 6 << "7";
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << "0" << 9 << "0";
    QTest::newRow("*") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << "*" << 10 << "*";
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << "*" << 10 << "*";
    QTest::newRow("#") << int(Qt::Key_NumberSign) << int(Qt::ShiftModifier) << "#" << 11 << "#";
    QTest::newRow("Russian layout's № for #") << 0x2116 << int(Qt::ShiftModifier) << "№" << 11 << "#";
    QTest::newRow("a letter") << int(Qt::Key_A) << none << "a" << -1 << "";
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << int(Qt::ControlModifier) << "5" << -1 << "";
}

void tst_frmTel::keyboardKeyWorksItsKeypadKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, button);
    QFETCH(QString, appended);

    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("55")));
    ScriptedDialogs dialogs;
    GameState state;
    ShownTel shown(state);
    frmTel& tel = shown.tel;
    QVERIFY(shown.activate());
    int clicks = 0;
    for (QPushButton* keypadKey : tel.Command1)
        connect(keypadKey, &QPushButton::clicked, &tel, [&clicks] { ++clicks; });

    // The key goes down with the keyboard's key, and is clicked when that comes up.
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::sendKeyEvent(QTest::Press, tel.windowHandle(), Qt::Key(key), text, mods);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(tel.Command1[i]->isDown(), i == button);
    QCOMPARE(tel.Text1->text(), QStringLiteral("55"));
    QTest::sendKeyEvent(QTest::Release, tel.windowHandle(), Qt::Key(key), text, mods);

    QCOMPARE(tel.Text1->text(), QStringLiteral("55") + appended);
    QCOMPARE(clicks, button >= 0 ? 1 : 0);
    for (QPushButton* keypadKey : tel.Command1)
        QVERIFY(!keypadKey->isDown());
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_frmTel::numberTypedOnTheKeyboardIsDialledWithEnter()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts());
    ScriptedDialogs dialogs;
    GameState state;
    setQuestion(state);
    ShownTel shown(state);
    frmTel& tel = shown.tel;
    QVERIFY(shown.activate());
    QVERIFY(tel.Command2->isDefault());
    // A key clicked with the mouse keeps the focus; Enter still dials.
    tel.Command1[7]->setFocus(Qt::MouseFocusReason);

    shown.type(QStringLiteral("*4"));
    shown.key(Qt::Key_Return);
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Номер должен состоять минимум из 5 цифр!")});
    QVERIFY(!tel.Timer2.isActive());

    shown.type(QStringLiteral("95#"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("*495#"));
    shown.key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(tel.Timer2.isActive());
    QVERIFY(!tel.Command2->isEnabled());
    QVERIFY(!tel.Command4->isEnabled());

    tel.Timer2_Timer();
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages[1].text, QStringLiteral("Номер *495#") + kConnected);
}

void tst_frmTel::keyboardClearsWithBackspaceAndStopsAtSevenCharacters()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("112")));
    ScriptedDialogs dialogs;
    GameState state;
    ShownTel shown(state);
    frmTel& tel = shown.tel;
    QVERIFY(shown.activate());

    QTest::keyPress(tel.windowHandle(), Qt::Key_Backspace);
    QVERIFY(tel.Command4->isDown());
    QTest::keyRelease(tel.windowHandle(), Qt::Key_Backspace);
    QVERIFY(!tel.Command4->isDown());
    QCOMPARE(tel.Text1->text(), QString());

    shown.key(Qt::Key_Return);
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Номер телефона не введён!")});
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Пусто..."));

    shown.type(QStringLiteral("89161234"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("8916123"));
    // A held key counts once, however long the keyboard repeats it.
    shown.key(Qt::Key_Backspace);
    QTest::keyPress(tel.windowHandle(), Qt::Key_7);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
        QApplication::sendEvent(&tel, &press);
    }
    QTest::keyRelease(tel.windowHandle(), Qt::Key_7);
    QCOMPARE(tel.Text1->text(), QStringLiteral("7"));
}

void tst_frmTel::keyboardCannotPressDisabledButtons()
{
    Fixture fx;
    fx.writeTable(QStringLiteral("texts6.bt"), telTexts(QStringLiteral("12345")));
    ScriptedDialogs dialogs;
    GameState state;
    ShownTel shown(state);
    frmTel& tel = shown.tel;
    QVERIFY(shown.activate());
    shown.key(Qt::Key_Return);
    QVERIFY(tel.Timer2.isActive());
    QVERIFY(!tel.Command2->isEnabled());

    // Clear and dial are out while the call connects; Backspace and Enter do nothing.
    QTest::keyPress(tel.windowHandle(), Qt::Key_Backspace);
    QVERIFY(!tel.Command4->isDown());
    QTest::keyRelease(tel.windowHandle(), Qt::Key_Backspace);
    shown.key(Qt::Key_Return);
    QCOMPARE(tel.Text1->text(), QStringLiteral("12345"));
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(!tel.Command2->isDown());

    // The keys still work.
    shown.type(QStringLiteral("6"));
    QCOMPARE(tel.Text1->text(), QStringLiteral("123456"));
    QVERIFY(!tel.isUnloaded());
}

QTEST_MAIN(tst_frmTel)
#include "tst_frmTel.moc"
