// What a screen reader is told of the game's other windows: the names and roles of
// their controls, the poll's bars, the phone's keypad keeping the focus, and Escape
// closing the windows that have a close box as that box does.

#include "app/GameState.h"
#include "app/frmMain.h"
#include "lifelines/frmTel.h"
#include "lifelines/frmZal.h"
#include "platform/Form.h"
#include "platform/RichTextBox.h"
#include "players/PlayerCombo.h"
#include "players/frmLogin.h"
#include "players/frmPass.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "support/SpokenEvents.h"
#include "support/TestMain.h"
#include "windows/frmBest.h"
#include "windows/frmDop.h"
#include "windows/frmHelp.h"
#include "windows/frmHistory.h"
#include "windows/frmOptions.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

namespace {

/// "role | name | description" of an object, as a reader meets it.
QString spoken(QObject* object)
{
    return QStringLiteral("%1 | %2 | %3")
        .arg(int(spokenRole(object)), 0, 16)
        .arg(spokenName(object), spokenDescription(object));
}

QString expected(QAccessible::Role role, const QString& name, const QString& description = QString())
{
    return QStringLiteral("%1 | %2 | %3").arg(int(role), 0, 16).arg(name, description);
}

QStringList spokenAll(std::initializer_list<QObject*> objects)
{
    QStringList all;
    for (QObject* object : objects)
        all << spoken(object);
    return all;
}

/// Whether the caption is the label a reader says with the control.
bool labels(QObject* caption, QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    for (const auto& relation : iface->relations(QAccessible::Label))
        if (relation.first->object() == caption)
            return true;
    return false;
}

} // namespace

class TestWindowSpeech : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginAndPasswordControlsAreNamed();
    void phoneWindowAndItsKeysAreNamed();
    void dialledNumberLeavesTheFocusOnTheKeypad();
    void pollBarsSayTheirAnswerAndHeight();
    void resultsOptionsHistoryAndAboutControlsAreNamed();
    void resultsAreReadAsSentences_data();
    void resultsAreReadAsSentences();
    void escapeClosesTheWindowsWithACloseBox_data();
    void escapeClosesTheWindowsWithACloseBox();
    void escapeOnTheResultsAsksToSaveAsTheCloseBoxDoes();
    void escapeLeavesTheLoginAndPasswordWindowsOpen();

private:
    std::unique_ptr<Fixture> m_fx;
};

void TestWindowSpeech::init()
{
    m_fx = std::make_unique<Fixture>();
    m_fx->copyBundledData();
}

void TestWindowSpeech::cleanup()
{
    // Before the next one is made: a fixture gives the application directory back as it goes.
    m_fx.reset();
}

void TestWindowSpeech::loginAndPasswordControlsAreNamed()
{
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    frmLogin login(state, main);
    QCOMPARE(spokenAll({&login, login.Combo1, login.Combo1->lineEdit(), login.Command1}),
             (QStringList{
                 expected(QAccessible::Dialog, QStringLiteral("Вход в игру")),
                 expected(QAccessible::ComboBox, QStringLiteral("Имя игрока"),
                          QStringLiteral("Выберите игрока из списка стрелками или введите новое имя")),
                 expected(QAccessible::EditableText, QStringLiteral("Имя игрока")),
                 expected(QAccessible::Button, QStringLiteral("Войти")),
             }));
    frmPass pass(state, main);
    QCOMPARE(spoken(pass.Text1), expected(QAccessible::EditableText, QStringLiteral("Пароль")));
}

void TestWindowSpeech::phoneWindowAndItsKeysAreNamed()
{
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    // The title shows the seconds left; the keys show a digit over letters.
    tel.Timer1_Timer();
    bool isNumber = false;
    tel.windowTitle().toInt(&isNumber);
    QVERIFY2(isNumber, qPrintable(tel.windowTitle()));
    QCOMPARE(spoken(&tel), expected(QAccessible::Dialog, QStringLiteral("Звонок другу")));
    QStringList keys;
    for (QPushButton* key : tel.Command1)
        keys << spokenName(key);
    QCOMPARE(keys, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "звёздочка", "решётка"}));
    QCOMPARE(tel.Command1[1]->text(), QStringLiteral("2\nАБВГ"));
    QCOMPARE(spokenAll({tel.Text1, tel.Command4, tel.Command2, tel.Command3}),
             (QStringList{
                 expected(QAccessible::EditableText, QStringLiteral("Номер телефона"),
                          QStringLiteral("Набирается клавишами от 0 до 9, звёздочкой и решёткой")),
                 expected(QAccessible::Button, QStringLiteral("Стереть номер")),
                 expected(QAccessible::Button, QStringLiteral("Набрать номер")),
                 expected(QAccessible::Button, QStringLiteral("Закрыть")),
             }));
    QCOMPARE(tel.Command4->text(), QStringLiteral("С"));
    QCOMPARE(tel.Command3->text(), QStringLiteral("X"));
}

void TestWindowSpeech::dialledNumberLeavesTheFocusOnTheKeypad()
{
    ScriptedDialogs dialogs;
    GameState state;
    frmTel tel(state);
    tel.show();
    QApplication::setActiveWindow(&tel);
    QVERIFY(QTest::qWaitForWindowActive(&tel));
    QCOMPARE(QApplication::focusWidget(), tel.Command2);
    SpokenEvents events;
    for (Qt::Key key : {Qt::Key_5, Qt::Key_5, Qt::Key_5, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(tel.Text1->text(), QStringLiteral("5551234"));
    QVERIFY(!tel.Command2->isEnabled());
    // The key pressed last, not the close key beside the disabled dial key.
    QCOMPARE(QApplication::focusWidget(), tel.Command1[3]);
    QCOMPARE(events.starting(QStringLiteral("focus: ")), QStringList{QStringLiteral("focus: 4 | ")});
}

void TestWindowSpeech::pollBarsSayTheirAnswerAndHeight()
{
    ScriptedDialogs dialogs;
    FixedRandom random{{valueForDraw(26, 0)}}; // the first row of the patterns: 87, 3, 6, 3
    GameState state;
    frmZal poll(state);
    poll.setAnswerCaptions({QStringLiteral("Волга"), QStringLiteral("Дон"), QStringLiteral("Обь"), QStringLiteral("Лена")});
    const QStringList names{QStringLiteral("1 «Волга»: 87 %"), QStringLiteral("2 «Дон»: 3 %"),
                            QStringLiteral("3 «Обь»: 6 %"), QStringLiteral("4 «Лена»: 3 %")};
    QStringList captions, bars;
    for (int bar = 0; bar < 4; ++bar) {
        captions << spoken(poll.Label2[bar]);
        bars << spoken(poll.shapes()[bar]);
    }
    QStringList expectedCaptions, expectedBars;
    for (const QString& name : names) {
        expectedCaptions << expected(QAccessible::StaticText, name);
        expectedBars << expected(QAccessible::Border, name, QStringLiteral("Столбик голосования"));
    }
    QCOMPARE(captions, expectedCaptions);
    QCOMPARE(bars, expectedBars);
    QCOMPARE(spoken(&poll), expected(QAccessible::Dialog, QStringLiteral("Помощь зала")));
    // The window shows the captions of the table alone.
    QCOMPARE(poll.Label2[0]->text(), QStringLiteral("1"));
}

void TestWindowSpeech::resultsOptionsHistoryAndAboutControlsAreNamed()
{
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    frmBest best;
    QCOMPARE(spoken(best.List1), expected(QAccessible::List, QStringLiteral("Лучшие результаты")));
    frmOptions options(state, main);
    // The lists are named by their current item; their captions are their labels.
    QVERIFY(labels(options.Label1, options.Combo1));
    QVERIFY(labels(options.Label2, options.Combo2));
    QCOMPARE(options.Label1->text(), QStringLiteral("Категория:"));
    // A reader that says the label says no item: the item is the description.
    QCOMPARE(spokenAll({options.Combo1, options.Combo2}),
             (QStringList{
                 expected(QAccessible::ComboBox, QStringLiteral("Общие знания"), QStringLiteral("Общие знания")),
                 expected(QAccessible::ComboBox, QStringLiteral("русский"), QStringLiteral("русский")),
             }));
    options.Combo1->setCurrentIndex(2);
    QCOMPARE(spokenDescription(options.Combo1), QStringLiteral("Наука"));
    frmHistory history;
    QCOMPARE(spoken(history.rtb), expected(QAccessible::EditableText, QStringLiteral("История игры")));
    frmHelp help;
    QCOMPARE(spoken(help.Image1), expected(QAccessible::Graphic, QStringLiteral("Значок игры")));
}

void TestWindowSpeech::resultsAreReadAsSentences_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("1") << "__1___Ivan___26.12.2026___00:24:31" << "Ivan: 1 очко, 26.12.2026, 00:24:31";
    QTest::newRow("3") << "__3___Мирдо___01.06.2004___14:05:09" << "Мирдо: 3 очка, 01.06.2004, 14:05:09";
    QTest::newRow("11") << "__11___Зорва___1___2" << "Зорва: 11 очков, 1, 2";
    QTest::newRow("22") << "__22___Тавран___1___2" << "Тавран: 22 очка, 1, 2";
    QTest::newRow("name with underscores") << "__5___a___b___1___2" << "a___b: 5 очков, 1, 2";
    QTest::newRow("another shape") << "просто строка" << "просто строка";
    QTest::newRow("too few fields") << "__5___Ivan" << "__5___Ivan";
}

void TestWindowSpeech::resultsAreReadAsSentences()
{
    QFETCH(QString, entry);
    QFETCH(QString, spoken);
    ScriptedDialogs dialogs;
    m_fx->writeText(QStringLiteral("top/best.bt"), QStringLiteral("1\r\n") + entry + QStringLiteral("\r\n"));
    SpokenEvents reader;
    frmBest best;
    best.addResult(entry);
    QCOMPARE(best.entries(), (QStringList{entry, entry}));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(best.List1);
    QCOMPARE(list->childCount(), 2);
    // The one read from the table and the game's new one.
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(list->child(row)->role(), QAccessible::ListItem);
        QCOMPARE(list->child(row)->text(QAccessible::Name), spoken);
    }
    QCOMPARE(best.List1->item(1)->text(), entry);
    QCOMPARE(spokenDescription(best.List1), QStringLiteral("Ваш результат: ") + spoken);
    // Deleted, the result is no longer told.
    best.List1->setCurrentRow(1);
    best.Command2->click();
    QCOMPARE(best.entries(), QStringList{entry});
    QCOMPARE(spokenDescription(best.List1), QString());
}

void TestWindowSpeech::escapeClosesTheWindowsWithACloseBox_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmZal", "frmTel", "frmHelp", "frmHistory", "frmOptions", "frmDop", "frmBest"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestWindowSpeech::escapeClosesTheWindowsWithACloseBox()
{
    QFETCH(QString, window);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    std::unique_ptr<Form> form;
    if (window == QStringLiteral("frmZal"))
        form = std::make_unique<frmZal>(state);
    else if (window == QStringLiteral("frmTel"))
        form = std::make_unique<frmTel>(state);
    else if (window == QStringLiteral("frmHelp"))
        form = std::make_unique<frmHelp>();
    else if (window == QStringLiteral("frmHistory"))
        form = std::make_unique<frmHistory>();
    else if (window == QStringLiteral("frmOptions"))
        form = std::make_unique<frmOptions>(state, main);
    else if (window == QStringLiteral("frmDop"))
        form = std::make_unique<frmDop>();
    else
        form = std::make_unique<frmBest>();
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    // With a modifier held Escape is some other key's business.
    QTest::keyClick(target, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(!form->isUnloaded());
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(form->isUnloaded());
    QVERIFY(!form->isVisible());
    QVERIFY(dialogs.messages.isEmpty());
}

void TestWindowSpeech::escapeOnTheResultsAsksToSaveAsTheCloseBoxDoes()
{
    ScriptedDialogs dialogs;
    frmBest best;
    best.addResult(QStringLiteral("__9___Новый___1___2"));
    best.show();
    QApplication::setActiveWindow(&best);
    QVERIFY(QTest::qWaitForWindowActive(&best));
    dialogs.answerNext(MsgResult::Cancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Сохранить результат?")});
    QVERIFY(!best.isUnloaded());
    dialogs.answerNext(MsgResult::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(best.isUnloaded());
}

void TestWindowSpeech::escapeLeavesTheLoginAndPasswordWindowsOpen()
{
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    for (Form* form : std::initializer_list<Form*>{new frmLogin(state, main), new frmPass(state, main), &main}) {
        form->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_Escape);
        // Their close boxes give up the login, lock the game or end it: no key does that.
        QVERIFY2(!form->isUnloaded(), form->metaObject()->className());
        QVERIFY(form->isVisible());
        form->hide();
        if (form != &main)
            delete form;
    }
    QVERIFY(dialogs.messages.isEmpty());
}

VIKTORINA_TEST_MAIN(TestWindowSpeech)
#include "tst_windowspeech.moc"
