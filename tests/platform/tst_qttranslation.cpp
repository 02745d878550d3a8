// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's standard buttons speak Russian once the program has loaded Qt's own translation,
// in the real message and input boxes the game shows.

#include "platform/Dialogs.h"
#include "platform/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

/// The dialog of this type on screen, or nullptr.
template<typename Dialog>
Dialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QString buttonText(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = buttons ? buttons->button(which) : nullptr;
    return button ? button->text() : QStringLiteral("(no button)");
}

} // namespace

class tst_QtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installQtTranslation(*qApp)); }
    void messageBoxButtonsAreRussian_data();
    void messageBoxButtonsAreRussian();
    void inputBoxButtonsAreRussian();
};

void tst_QtTranslation::messageBoxButtonsAreRussian_data()
{
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<MsgResult>("answer");
    // "&" marks the key Alt+letter of a standard button; the player sees "Да" and "Нет".
    QTest::newRow("Yes/No") << MsgButtons::YesNo << QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет")}
                            << MsgResult::No;
    QTest::newRow("OK") << MsgButtons::OK << QStringList{QStringLiteral("ОК")} << MsgResult::OK;
}

void tst_QtTranslation::messageBoxButtonsAreRussian()
{
    QFETCH(MsgButtons, buttons);
    QFETCH(QStringList, texts);
    QFETCH(MsgResult, answer);

    QStringList shown;
    QString boxText;
    QTimer::singleShot(0, qApp, [&] {
        QMessageBox* box = shownDialog<QMessageBox>();
        if (!box)
            return;
        boxText = box->text();
        for (QAbstractButton* button : box->buttons())
            shown << button->text();
        // The player presses the last button: "Нет", or the only one.
        box->buttons().constLast()->click();
    });
    const MsgResult result = MsgBox(QStringLiteral("Начать игру заново?"), buttons, MsgIcon::Question,
                                    QStringLiteral("Заново..."));

    QCOMPARE(boxText, QStringLiteral("Начать игру заново?"));
    shown.sort();
    texts.sort();
    QCOMPARE(shown, texts);
    QCOMPARE(result, answer);
}

void tst_QtTranslation::inputBoxButtonsAreRussian()
{
    QString ok;
    QString cancel;
    QString prompt;
    QTimer::singleShot(0, qApp, [&] {
        QInputDialog* dialog = shownDialog<QInputDialog>();
        if (!dialog)
            return;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ok = buttonText(buttons, QDialogButtonBox::Ok);
        cancel = buttonText(buttons, QDialogButtonBox::Cancel);
        prompt = dialog->labelText();
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Оля"));
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    const QString typed = InputBox(QStringLiteral("Вы набрали 7 очков. Введите своё имя:"),
                                   QStringLiteral("Представьтесь.."), QStringLiteral("Человек"));

    QCOMPARE(ok, QStringLiteral("ОК"));
    QCOMPARE(cancel, QStringLiteral("Отмена"));
    QCOMPARE(prompt, QStringLiteral("Вы набрали 7 очков. Введите своё имя:"));
    QCOMPARE(typed, QStringLiteral("Оля"));
}

QTEST_MAIN(tst_QtTranslation)
#include "tst_qttranslation.moc"
