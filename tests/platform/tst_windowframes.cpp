// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/TitleBar.h"
#include "platform/Twips.h"
#include "support/TestMain.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

// The frames of the game's windows and boxes: fixed windows offer nothing to minimise or
// maximise, and a box is wide enough for its whole title. Under Wayland the game draws
// the title bars itself; the tests ask for that on Qt's offscreen platform.
class TestWindowFrames : public QObject
{
    Q_OBJECT
private slots:
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();
    void inputBoxIsWideEnoughForItsTitle();
    void maximisingAFixedWindowIsUndone();
    void ownTitleBarFramesAWindow();
    void ownTitleBarClosesAsTheCloseBox_data();
    void ownTitleBarClosesAsTheCloseBox();
    void cleanup();
};

namespace {

/// What a box showed: its width, its frame's flags, its title, and the room its own
/// title bar (if it has one) leaves for the title.
struct Shown
{
    int width = 0;
    Qt::WindowFlags flags;
    QString title;
    bool ownTitleBar = false;
    int titleRoom = 0;
};

/// Runs open, which shows a real box, and looks at the box once it is up, then closes it.
Shown whileOpen(const std::function<void()>& open)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        const auto* bar = box->findChild<TitleBar*>();
        shown = { box->width(), box->windowFlags(), box->windowTitle(), bar != nullptr,
            bar ? bar->titleRect().width() : 0 };
        static_cast<QDialog*>(box)->reject();
    });
    open();
    return shown;
}

/// The width of a title in the font of the game's own title bar and of widthForTitle.
int titleWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

/// The title bar's width in the font of widthForTitle, with room for the icon and buttons.
int titleRoom(const QString& title)
{
    return titleWidth(title) + 170;
}

/// A window of the game with a control placed in twips, as every window places its own.
class PlacedForm : public Form
{
public:
    explicit PlacedForm(bool leaves = true) : m_leaves(leaves)
    {
        setWindowTitle(QStringLiteral("Вход в игру"));
        setClientTwips(3000, 1500);
        placeTwips(m_control, 150, 300, 450, 600);
    }
    QWidget& control() { return m_control; }
    int queries = 0;
    int unloads = 0;

protected:
    bool Form_QueryUnload() override
    {
        ++queries;
        return m_leaves;
    }
    void Form_Unload() override { ++unloads; }

private:
    bool m_leaves;
    QWidget m_control { this };
};

} // namespace

void TestWindowFrames::cleanup()
{
    seams::unforceOwnTitleBars();
}

void TestWindowFrames::boxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ownTitleBar");
    QTest::newRow("new game") << QStringLiteral("Да?") << QStringLiteral("Заново...") << false;
    QTest::newRow("error") << QStringLiteral("Нет!") << QStringLiteral("Ошибка!!!") << false;
    QTest::newRow("a longer title") << QStringLiteral("1") << QStringLiteral("Игра уже запущена, начать заново?")
                                    << false;
    QTest::newRow("new game, own title bar") << QStringLiteral("Да?") << QStringLiteral("Заново...") << true;
    QTest::newRow("error, own title bar") << QStringLiteral("Нет!") << QStringLiteral("Ошибка!!!") << true;
    QTest::newRow("a longer title, own title bar")
        << QStringLiteral("1") << QStringLiteral("Игра уже запущена, начать заново?") << true;
}

void TestWindowFrames::boxIsWideEnoughForItsTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, ownTitleBar);
    seams::forceOwnTitleBars(ownTitleBar);
    const Shown shown = whileOpen([&] { MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, title); });
    QCOMPARE(shown.title, title);
    QVERIFY2(
        shown.width >= titleRoom(title), qPrintable(QStringLiteral("%1 < %2").arg(shown.width).arg(titleRoom(title))));
    QVERIFY(!(shown.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(shown.ownTitleBar, ownTitleBar);
    if (ownTitleBar) {
        // No frame of the desktop's: the game's bar has the whole title between its icon
        // and its close button.
        QVERIFY(shown.flags & Qt::FramelessWindowHint);
        QVERIFY2(shown.titleRoom >= titleWidth(title),
            qPrintable(QStringLiteral("%1 < %2").arg(shown.titleRoom).arg(titleWidth(title))));
    } else {
        QVERIFY(shown.flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(shown.flags & Qt::FramelessWindowHint));
    }
}

void TestWindowFrames::inputBoxIsWideEnoughForItsTitle()
{
    const QString title = QStringLiteral("Поздравляем с победой!");
    const Shown shown = whileOpen([&] { InputBox(QStringLiteral("Имя:"), title, QStringLiteral("Иван")); });
    QCOMPARE(shown.title, title);
    QVERIFY(shown.width >= titleRoom(title));
    QVERIFY(!(shown.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestWindowFrames::maximisingAFixedWindowIsUndone()
{
    Form window;
    window.setFixedSize(300, 200);
    window.move(40, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // What the maximise button of Qt's Wayland title bar asks for: the window takes the
    // state, and is then put back.
    QSignalSpy states(window.windowHandle(), &QWindow::windowStateChanged);
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(states.size() >= 2 && states.last()[0].value<Qt::WindowState>() == Qt::WindowNoState);
    QCOMPARE(states[0][0].value<Qt::WindowState>(), Qt::WindowMaximized);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), QSize(300, 200));
    QCOMPARE(window.pos(), QPoint(40, 50));
    states.clear();
    window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_VERIFY(states.size() >= 2 && states.last()[0].value<Qt::WindowState>() == Qt::WindowNoState);
    QCOMPARE(states[0][0].value<Qt::WindowState>(), Qt::WindowFullScreen);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), QSize(300, 200));
}

void TestWindowFrames::ownTitleBarFramesAWindow()
{
    {
        // Where the desktop draws the frame, the window is as it was.
        PlacedForm framed;
        QVERIFY(!framed.findChild<TitleBar*>());
        QVERIFY(!(framed.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(framed.size(), QSize(200, 100));
        QCOMPARE(framed.control().geometry(), QRect(10, 20, 30, 40));
    }
    seams::forceOwnTitleBars(true);
    PlacedForm window;
    auto* bar = window.findChild<TitleBar*>();
    QVERIFY(bar);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The client area keeps its size in twips below the 30-pixel strip, in a 1-pixel border;
    // the control keeps its place in the client area.
    QCOMPARE(window.size(), QSize(202, 131));
    QCOMPARE(window.control().geometry(), QRect(11, 50, 30, 40));
    QCOMPARE(titleBarMargins(window), QMargins(1, 30, 1, 1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->geometry(), window.rect());
    // The bar lies under the controls: a click on the control reaches the control.
    QCOMPARE(window.childAt(window.control().geometry().center()), &window.control());
    QCOMPARE(window.childAt(QPoint(100, 15)), bar);
    QCOMPARE(bar->closeButtonRect(), QRect(202 - 8 - 18, 6, 18, 18));
    QVERIFY(bar->titleRect().width() >= titleWidth(window.windowTitle()));
    QVERIFY(bar->titleRect().right() < bar->closeButtonRect().left());
    // A click or a double click on the strip leaves the window open and where it was.
    const QPoint place = window.pos();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(100, 15));
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), place);
    QCOMPARE(window.queries, 0);
}

void TestWindowFrames::ownTitleBarClosesAsTheCloseBox_data()
{
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("releasedOnTheButton");
    QTest::addColumn<int>("queries");
    QTest::addColumn<bool>("closed");
    QTest::newRow("the window lets itself be closed") << true << true << 1 << true;
    QTest::newRow("the window refuses") << false << true << 1 << false;
    QTest::newRow("the button let go of elsewhere") << true << false << 0 << false;
}

void TestWindowFrames::ownTitleBarClosesAsTheCloseBox()
{
    QFETCH(bool, leaves);
    QFETCH(bool, releasedOnTheButton);
    QFETCH(int, queries);
    QFETCH(bool, closed);
    seams::forceOwnTitleBars(true);
    PlacedForm window(leaves);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* bar = window.findChild<TitleBar*>();
    QVERIFY(bar);
    const QPoint button = bar->closeButtonRect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, button);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, releasedOnTheButton ? button : QPoint(100, 15));
    QCOMPARE(window.queries, queries);
    QCOMPARE(window.isVisible(), !closed);
    QCOMPARE(window.unloads, closed ? 1 : 0);
    QCOMPARE(window.isUnloaded(), closed);
}

VIKTORINA_TEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
