#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/Program.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include "platform/OptionButton.h"

#include <QPushButton>

// The stored window position, the exit button and the keys of the main window.
class TestExit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedPositionIsAppliedAndWrittenBackAtExit();
    void exitWithPosBtMissingKeepsTheProgramRunning();
    void unreadablePositionKeepsWhatWasSet_data();
    void unreadablePositionKeepsWhatWasSet();
    void missingPosBtAtStartShowsItsMessage();
    void f12AndF1ActWhenTheKeyIsReleased();
    void closingThroughTheFrameEndsWithoutStoringThePosition();

private:
    int m_ends = 0;
};

void TestExit::init()
{
    m_ends = 0;
    seams::setEndProgramHook([this] { ++m_ends; });
}

void TestExit::cleanup()
{
    seams::setEndProgramHook({});
}

void TestExit::storedPositionIsAppliedAndWrittenBackAtExit()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    QCOMPARE(main.pos(), QPoint(100, 60)); // 1500 and 900 twips
    // Still whole on the test screen (800 pixels wide) with the window's 696.
    main.move(80, 120);
    main.Command2_Click();
    QCOMPARE(m_ends, 1);
    QCOMPARE(fx.bytes(QStringLiteral("system/position/pos.bt")), QByteArray("1200\r\n1800"));
    QVERIFY(dialogs.messages.isEmpty());

    frmMain again(state);
    QCOMPARE(again.pos(), QPoint(80, 120));
}

void TestExit::exitWithPosBtMissingKeepsTheProgramRunning()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    fx.remove(QStringLiteral("system/position/pos.bt"));
    main.Command2_Click();
    main.Command2_Click();
    QCOMPARE(dialogs.messageTexts(),
             (QStringList{QStringLiteral("Файл pos.bt не найден!"), QStringLiteral("Файл pos.bt не найден!")}));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(dialogs.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(m_ends, 0);
    QVERIFY(!fx.exists(QStringLiteral("system/position/pos.bt")));

    // A missing folder is not reported, and the program does not end either.
    fx.remove(QStringLiteral("system/position"));
    main.Command2_Click();
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(m_ends, 0);
}

void TestExit::unreadablePositionKeepsWhatWasSet_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("leftApplied");
    QTest::newRow("left is not a number") << QByteArray("левый\r\n900") << false;
    QTest::newRow("second line missing") << QByteArray("1500") << true;
    QTest::newRow("top is not a number") << QByteArray("1500\r\nверх") << true;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestExit::unreadablePositionKeepsWhatWasSet()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, leftApplied);
    Fixture fx;
    fx.writeBytes(QStringLiteral("system/position/pos.bt"), cp1251(QString::fromUtf8(content)));
    ScriptedDialogs dialogs;
    GameState state;
    fx.remove(QStringLiteral("system/position/pos.bt"));
    const QPoint centred = frmMain(state).pos();
    fx.writeBytes(QStringLiteral("system/position/pos.bt"), cp1251(QString::fromUtf8(content)));
    dialogs.messages.clear();

    frmMain main(state);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(main.x(), leftApplied ? 100 : centred.x());
    QCOMPARE(main.y(), centred.y());
}

void TestExit::missingPosBtAtStartShowsItsMessage()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    fx.remove(QStringLiteral("system/position/pos.bt"));
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    QCOMPARE(dialogs.messageTexts(), QStringList{QStringLiteral("Файл pos.bt не найден!")});
    // The message comes before any step of the load sequence.
    main.Form_Load();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.modalWindows, QStringList{QStringLiteral("frmLogin")});
}

void TestExit::f12AndF1ActWhenTheKeyIsReleased()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.Form_Load();
    dialogs.modalWindows.clear();

    QTest::keyPress(main.Command1, Qt::Key_F12);
    QCOMPARE(m_ends, 0);
    QTest::keyRelease(main.Command1, Qt::Key_F12);
    QCOMPARE(m_ends, 1);
    QCOMPARE(fx.bytes(QStringLiteral("system/position/pos.bt")), QByteArray("1500\r\n900"));

    QTest::keyPress(main.Option2, Qt::Key_F1);
    QVERIFY(dialogs.modalWindows.isEmpty());
    QTest::keyRelease(main.Option2, Qt::Key_F1);
    QCOMPARE(dialogs.modalWindows, QStringList{QStringLiteral("frmHelp")});

    // Other keys do nothing here.
    QTest::keyClick(main.Command1, Qt::Key_F2);
    QCOMPARE(dialogs.modalWindows.size(), 1);
    QCOMPARE(m_ends, 1);
}

void TestExit::closingThroughTheFrameEndsWithoutStoringThePosition()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.move(300, 300);
    main.close();
    QCOMPARE(m_ends, 1);
    QCOMPARE(fx.bytes(QStringLiteral("system/position/pos.bt")), QByteArray("1500\r\n900"));
}

VIKTORINA_TEST_MAIN(TestExit)
#include "tst_exit.moc"
