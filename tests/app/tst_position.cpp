#include "app/GameState.h"
#include "app/WindowPosition.h"
#include "app/frmMain.h"
#include "platform/Program.h"
#include "support/Fixture.h"
#include "support/GameFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

// Where the main window lands for a place stored in pos.bt, on the screens there are, and
// what F12 keeps where the window system places the windows itself (Wayland).
class TestPosition : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedPlaceIsKeptOnAScreen_data();
    void storedPlaceIsKeptOnAScreen();
    void titleBarAndThreeQuartersMustBeOnOneScreen_data();
    void titleBarAndThreeQuartersMustBeOnOneScreen();
    void withoutPlacingTheStoredPlaceIsWrittenBackUnchanged_data();
    void withoutPlacingTheStoredPlaceIsWrittenBackUnchanged();
    void withoutPlacingAMissingFileKeepsItsMessages();

private:
    int m_ends = 0;
};

namespace {

// A desk of two screens: 1920 × 1080 with a panel of 40 at the bottom, and to its right a
// 1280 × 1024 one.
const QRect kFirst(0, 0, 1920, 1040);
const QRect kSecond(1920, 0, 1280, 1024);

// The main window is 696 × 335 pixels; centred on the first screen it stands here.
const QPoint kCentred(959 - 348, 519 - 167);

} // namespace

void TestPosition::init()
{
    m_ends = 0;
    seams::setEndProgramHook([this] { ++m_ends; });
}

void TestPosition::cleanup()
{
    seams::setEndProgramHook({});
    seams::setScreenAreasHook({});
    seams::setWindowsArePlacedHook({});
}

void TestPosition::storedPlaceIsKeptOnAScreen_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("secondScreen");
    QTest::addColumn<QPoint>("lands");
    QTest::newRow("on screen") << QByteArray("1500\r\n900") << false << QPoint(100, 60);
    QTest::newRow("right edge of the screen") << QByteArray("18360\r\n10050") << false << QPoint(1224, 670);
    QTest::newRow("an eighth off the bottom") << QByteArray("1500\r\n10815") << false << QPoint(100, 721);
    QTest::newRow("an eighth off the right, title bar cut") << QByteArray("19665\r\n900") << false << kCentred;
    QTest::newRow("half off the right") << QByteArray("23580\r\n900") << false << kCentred;
    QTest::newRow("half off the bottom") << QByteArray("1500\r\n13800") << false << kCentred;
    QTest::newRow("far off") << QByteArray("300000\r\n300000") << false << kCentred;
    QTest::newRow("wild number") << QByteArray("9999999\r\n-9999999") << false << kCentred;
    QTest::newRow("negative, the title bar above the screen") << QByteArray("-45\r\n-450") << false << kCentred;
    QTest::newRow("negative left") << QByteArray("-300\r\n900") << false << kCentred;
    QTest::newRow("at the corner") << QByteArray("0\r\n0") << false << QPoint(0, 0);
    QTest::newRow("on the second screen") << QByteArray("36000\r\n1500") << true << QPoint(2400, 100);
    QTest::newRow("on a second screen that is gone") << QByteArray("36000\r\n1500") << false << kCentred;
    QTest::newRow("across both screens") << QByteArray("26400\r\n1500") << true << kCentred;
    // The left edge is applied as soon as it is read; where it leaves the window counts.
    QTest::newRow("top missing, left on screen") << QByteArray("1500") << false << QPoint(100, -1);
    QTest::newRow("top missing, left far off") << QByteArray("300000") << false << kCentred;
}

void TestPosition::storedPlaceIsKeptOnAScreen()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, secondScreen);
    QFETCH(QPoint, lands);
    Fixture fx;
    writeGameData(fx, 1, 16);
    fx.writeBytes(QStringLiteral("system/position/pos.bt"), stored);
    seams::setScreenAreasHook([secondScreen] {
        ScreenAreas screens { { kFirst }, kFirst };
        if (secondScreen)
            screens.areas.append(kSecond);
        return screens;
    });
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    QVERIFY(dialogs.messages.isEmpty());
    if (lands.y() < 0) // the top the design gives
        lands.setY(frmMain(state).y());
    QCOMPARE(main.pos(), lands);
}

void TestPosition::titleBarAndThreeQuartersMustBeOnOneScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("stands");
    // A frame of 400 × 300 with a title bar of 30.
    QTest::newRow("inside") << QRect(100, 100, 400, 300) << true;
    QTest::newRow("a quarter off the left, title bar cut") << QRect(-100, 100, 400, 300) << false;
    QTest::newRow("a quarter off the bottom") << QRect(100, 815, 400, 300) << true;
    QTest::newRow("just over a quarter off the bottom") << QRect(100, 816, 400, 300) << false;
    QTest::newRow("title bar one pixel above") << QRect(100, -1, 400, 300) << false;
    QTest::newRow("title bar on the first, body on the second") << QRect(1700, 100, 400, 300) << false;
    QTest::newRow("whole on the second") << QRect(2000, 700, 400, 300) << true;
    QTest::newRow("below the second screen's end") << QRect(2000, 1000, 400, 300) << false;
}

void TestPosition::titleBarAndThreeQuartersMustBeOnOneScreen()
{
    QFETCH(QRect, frame);
    QFETCH(bool, stands);
    QCOMPARE(standsOnScreen(frame, 30, { kFirst, kSecond }), stands);
    // Where it does not stand, the window is centred on the primary screen.
    const QPoint placed = placeOnScreen(
        frame.topLeft(), frame.size() - QSize(0, 30), QMargins(0, 30, 0, 0), { { kFirst, kSecond }, kFirst });
    QCOMPARE(placed, stands ? frame.topLeft() : QPoint(959 - 200, 519 - 135));
}

void TestPosition::withoutPlacingTheStoredPlaceIsWrittenBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("an X11 session's place") << QByteArray("1500\r\n900") << QByteArray("1500\r\n900");
    QTest::newRow("off every screen") << QByteArray("300000\r\n-4500") << QByteArray("300000\r\n-4500");
    QTest::newRow("fractions") << QByteArray("1500.5\r\n900.25") << QByteArray("1500.5\r\n900.25");
    // What was not read is written as the centre of the screen.
    QTest::newRow("top missing") << QByteArray("1500") << QByteArray("1500\r\n5280");
    QTest::newRow("nothing readable") << QByteArray("слева") << QByteArray("9165\r\n5280");
}

void TestPosition::withoutPlacingTheStoredPlaceIsWrittenBackUnchanged()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, written);
    Fixture fx;
    writeGameData(fx, 1, 16);
    fx.remove(QStringLiteral("system/position/pos.bt"));
    seams::setScreenAreasHook([] { return ScreenAreas { { kFirst }, kFirst }; });
    ScriptedDialogs dialogs;
    GameState state;
    const QPoint design = frmMain(state).pos();
    dialogs.messages.clear();
    fx.writeBytes(QStringLiteral("system/position/pos.bt"), stored);
    seams::setWindowsArePlacedHook([] { return false; });
    frmMain main(state);
    // The window is not moved: the compositor places it.
    QCOMPARE(main.pos(), design);
    // Under Wayland Qt takes the window to stand at the frame's corner, 0, 0.
    main.move(-3, -30);
    main.Command2_Click();
    QCOMPARE(m_ends, 1);
    QCOMPARE(fx.bytes(QStringLiteral("system/position/pos.bt")), written);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestPosition::withoutPlacingAMissingFileKeepsItsMessages()
{
    Fixture fx;
    writeGameData(fx, 1, 16);
    fx.remove(QStringLiteral("system/position/pos.bt"));
    seams::setWindowsArePlacedHook([] { return false; });
    ScriptedDialogs dialogs;
    GameState state;
    frmMain main(state);
    main.Command2_Click();
    QCOMPARE(dialogs.messageTexts(),
        (QStringList { QStringLiteral("Файл pos.bt не найден!"), QStringLiteral("Файл pos.bt не найден!") }));
    QCOMPARE(m_ends, 0);
    QVERIFY(!fx.exists(QStringLiteral("system/position/pos.bt")));
}

VIKTORINA_TEST_MAIN(TestPosition)
#include "tst_position.moc"
