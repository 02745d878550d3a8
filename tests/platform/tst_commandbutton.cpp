// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's buttons and frames draw their captions as written: an "&" is a character,
// drawn like the "&&" a plain Qt button needs, and it gives no Alt shortcut.

#include "platform/CommandButton.h"
#include "platform/FrameBox.h"

#include <QGroupBox>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

QImage drawn(QWidget& widget)
{
    widget.resize(160, 48);
    return widget.grab().toImage();
}

} // namespace

class tst_CommandButton : public QObject
{
    Q_OBJECT

private slots:
    void captionIsDrawnAsWritten_data();
    void captionIsDrawnAsWritten();
    void ampersandGivesNoShortcut();
    void frameLooksLikeAPlainGroupBox_data();
    void frameLooksLikeAPlainGroupBox();
};

void tst_CommandButton::captionIsDrawnAsWritten_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("entity") << QStringLiteral("a&lt;b");
    QTest::newRow("ampersand before a letter") << QStringLiteral("&Да");
    QTest::newRow("two ampersands") << QStringLiteral("Рок && ролл");
    QTest::newRow("two lines") << QStringLiteral("2\n&АБВ");
}

void tst_CommandButton::captionIsDrawnAsWritten()
{
    QFETCH(QString, caption);
    QCOMPARE(literalMnemonicText(caption), QString(caption).replace(QStringLiteral("&"), QStringLiteral("&&")));

    CommandButton button(caption);
    QCOMPARE(button.text(), caption);
    QPushButton literal(literalMnemonicText(caption));
    QPushButton mnemonic(caption);
    QCOMPARE(drawn(button), drawn(literal));
    // The test tells the two apart: Qt alone would hide the "&" or underline a letter.
    QVERIFY(drawn(button) != drawn(mnemonic));

    // A frame's caption is one line.
    if (caption.contains(u'\n'))
        return;
    FrameBox frame(caption);
    QCOMPARE(frame.title(), caption);
    QGroupBox literalFrame(literalMnemonicText(caption));
    QGroupBox mnemonicFrame(caption);
    QCOMPARE(drawn(frame), drawn(literalFrame));
    QVERIFY(drawn(frame) != drawn(mnemonicFrame));
}

void tst_CommandButton::ampersandGivesNoShortcut()
{
    QWidget window;
    auto* answer = new CommandButton(QStringLiteral("a&lt;b"), &window);
    auto* plain = new QPushButton(QStringLiteral("x&yz"), &window);
    plain->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy answerClicks(answer, &QAbstractButton::clicked);
    QSignalSpy plainClicks(plain, &QAbstractButton::clicked);
    QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
    // Alt+Y does click a plain Qt button with "&y", so Alt+L is really tried below.
    QTRY_COMPARE(plainClicks.size(), 1);
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(answerClicks.size(), 0);
}

void tst_CommandButton::frameLooksLikeAPlainGroupBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bold");
    // The main window's three frames, a frame with no caption, and one taller than wide.
    QTest::newRow("question") << QStringLiteral("Вопрос") << QSize(505, 137) << true;
    QTest::newRow("answers") << QStringLiteral("Варианты ответа") << QSize(505, 153) << true;
    QTest::newRow("status") << QStringLiteral("Статистика") << QSize(193, 289) << true;
    QTest::newRow("no caption") << QString() << QSize(193, 289) << false;
    QTest::newRow("narrow and tall") << QStringLiteral("Я") << QSize(30, 400) << false;
}

void tst_CommandButton::frameLooksLikeAPlainGroupBox()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, bold);
    // The game's style, whose border the frame draws itself.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    FrameBox frame(caption);
    QGroupBox plain(caption);
    for (QGroupBox* box : { static_cast<QGroupBox*>(&frame), &plain }) {
        box->setFont(font);
        box->resize(size);
    }
    const QImage framePicture = frame.grab().toImage();
    QCOMPARE(framePicture.size(), size);
    QCOMPARE(framePicture, plain.grab().toImage());
    // The border really is drawn: the frame's left edge differs from its inside.
    QVERIFY(framePicture.pixel(0, size.height() / 2) != framePicture.pixel(size.width() / 2, size.height() / 2));
}

QTEST_MAIN(tst_CommandButton)
#include "tst_commandbutton.moc"
