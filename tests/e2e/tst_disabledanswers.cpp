// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the X server shows it, on the bundled data: a disabled answer (after
// fifty-fifty, after a time-out, in the window blocked by the password gate) shows its
// text in grey on its unchanged face, clearly unlike an enabled one. Runs under Xvfb.

#include "app/GameState.h"
#include "app/frmMain.h"
#include "platform/OptionButton.h"
#include "players/PlayerCombo.h"
#include "players/frmLogin.h"
#include "support/Fixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <array>

namespace {

/// The colours of one control as it was shown: its face, and its text as the inner
/// pixels of the letters have it.
struct Looks
{
    QColor face;
    QColor text;
};

int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

Looks looksOf(const QImage& shot, const QWidget& control)
{
    // Inside the edge of the button, where only the face and the caption are drawn. The
    // caption is centred, so a strip at the left is bare face (a gradient, top to bottom).
    const QRect area = QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size()).adjusted(5, 5, -5, -5);
    QList<QColor> faceRows;
    int red = 0, green = 0, blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QColor row = shot.pixelColor(area.left() + 3, y);
        faceRows << row;
        red += row.red();
        green += row.green();
        blue += row.blue();
    }
    const int rows = int(faceRows.size());
    Looks looks{QColor(red / rows, green / rows, blue / rows), QColor()};
    // The letters: pixels far from the face of their own row. Their colour is the median
    // of the farthest twentieth, so neither one stray pixel nor the soft letter edges decide.
    QList<QColor> letters;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor pixel = shot.pixelColor(x, y); distance(pixel, faceRows[y - area.top()]) > 50)
                letters << pixel;
    if (letters.isEmpty())
        return looks;
    std::sort(letters.begin(), letters.end(),
              [&](const QColor& a, const QColor& b) { return distance(a, looks.face) > distance(b, looks.face); });
    looks.text = letters[letters.size() / 40];
    return looks;
}

/// The window as the screen shows it, after it has painted.
QImage screenshot(frmMain& main, const QString& name)
{
    main.repaint();
    QTest::qWait(200);
    QCoreApplication::processEvents();
    const QImage shot = main.screen()->grabWindow(main.winId()).toImage();
    // Kept for a person to look at when VIKTORINA_SHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("VIKTORINA_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(folder + u'/' + name + QStringLiteral(".png"));
    }
    return shot;
}

QString describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

/// The bundled game, logged in: the scripted player logs in with name and, for a
/// reserved name, closes the password window without a password.
struct BundledGame
{
    Fixture fx;
    ScriptedDialogs dialogs;
    GameState state;
    std::unique_ptr<frmMain> main;

    explicit BundledGame(const QString& player)
    {
        fx.copyBundledData();
        dialogs.onModal = [player](QDialog& dialog) {
            if (auto* login = qobject_cast<frmLogin*>(&dialog)) {
                login->Combo1->lineEdit()->setText(player);
                login->Command1_Click();
            } else {
                dialog.close();
            }
        };
        FixedRandom random({0.3f});
        main = std::make_unique<frmMain>(state);
        main->Form_Load();
        main->show();
        main->activateWindow();
    }
};

} // namespace

class tst_DisabledAnswers : public QObject
{
    Q_OBJECT

private slots:
    void disabledAnswersAreGreyedOnTheSameFace_data();
    void disabledAnswersAreGreyedOnTheSameFace();
};

void tst_DisabledAnswers::disabledAnswersAreGreyedOnTheSameFace_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("after fifty-fifty") << "fifty-fifty";
    QTest::newRow("after a time-out") << "time-out";
    QTest::newRow("blocked by the password gate") << "blocked";
}

void tst_DisabledAnswers::disabledAnswersAreGreyedOnTheSameFace()
{
    QFETCH(QString, moment);
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on the X server under Xvfb");
    // The pointer away from every button, so none is drawn hovered.
    QCursor::setPos(0, 0);

    // How an enabled answer and an enabled lifeline look on the bundled palette.
    BundledGame reference(QStringLiteral("Оля"));
    QVERIFY(QTest::qWaitForWindowExposed(reference.main.get()));
    const QImage normal = screenshot(*reference.main, QStringLiteral("enabled"));
    const auto referenceOptions = reference.main->options();
    QVERIFY(std::all_of(referenceOptions.begin(), referenceOptions.end(), [](auto* o) { return o->isEnabled(); }));
    // The same question with the same answer selected (a selected answer is drawn pressed).
    std::array<Looks, 4> enabledAnswers;
    for (int i = 0; i < 4; ++i)
        enabledAnswers[i] = looksOf(normal, *referenceOptions[i]);
    const Looks enabledLifeline = looksOf(normal, *reference.main->Command7);
    reference.main->hide();

    BundledGame game(moment == QLatin1String("blocked") ? QStringLiteral("Тавран") : QStringLiteral("Оля"));
    frmMain& main = *game.main;
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    if (moment == QLatin1String("fifty-fifty")) {
        FixedRandom draw({0.5f});
        main.Command7_Click();
    } else if (moment == QLatin1String("time-out")) {
        main.Label6->setText(QStringLiteral("1"));
        main.Timer2_Timer();
        QCOMPARE(game.dialogs.messageTexts().constLast(), QStringLiteral("Время на раздумье закончилось. Вы проиграли..."));
    } else {
        QVERIFY(main.isBlocked());
    }
    const QImage shot = screenshot(main, moment);

    int disabled = 0;
    const auto options = main.options();
    for (int i = 0; i < 4; ++i) {
        OptionButton* option = options[i];
        QCOMPARE(option->text(), referenceOptions[i]->text());
        QCOMPARE(option->isChecked(), referenceOptions[i]->isChecked());
        const Looks enabledAnswer = enabledAnswers[i];
        const Looks looks = looksOf(shot, *option);
        const QString seen = option->text() + QStringLiteral(": face ") + describe(looks.face)
            + QStringLiteral(", text ") + describe(looks.text);
        // The face never changes.
        QVERIFY2(distance(looks.face, enabledAnswer.face) <= 6, qPrintable(seen));
        if (option->isEnabled()) {
            QVERIFY2(distance(looks.text, enabledAnswer.text) <= 45, qPrintable(seen));
        } else {
            ++disabled;
            QVERIFY2(distance(looks.text, enabledAnswer.text) >= 200, qPrintable(seen));
            QVERIFY2(distance(looks.text, looks.face) >= 60, qPrintable(seen + QStringLiteral(": text unreadable")));
        }
    }
    QCOMPARE(disabled, moment == QLatin1String("fifty-fifty") ? 2 : 4);

    // The fifty-fifty button is used up in every case, and looks it.
    QVERIFY(!main.Command7->isEnabled());
    const Looks lifeline = looksOf(shot, *main.Command7);
    QVERIFY2(distance(lifeline.face, enabledLifeline.face) <= 6, qPrintable(describe(lifeline.face)));
    QVERIFY2(distance(lifeline.text, enabledLifeline.text) >= 200,
             qPrintable(describe(lifeline.text) + QStringLiteral(" against ") + describe(enabledLifeline.text)));
}

VIKTORINA_TEST_MAIN(tst_DisabledAnswers)
#include "tst_disabledanswers.moc"
