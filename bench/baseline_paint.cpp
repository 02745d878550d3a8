// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What repainting the next question costs a bare Qt window: a dialog of the main window's
// size with a question label and four option buttons gets new texts and is repainted.
// Prints the median milliseconds of 60 such changes.

#include "Bench.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QDialog window;
    window.setFixedSize(696, 335);
    QLabel question(&window);
    question.setGeometry(8, 16, 489, 113);
    question.setWordWrap(true);
    QRadioButton* answers[4];
    for (int i = 0; i < 4; ++i) {
        answers[i] = new QRadioButton(&window);
        answers[i]->setGeometry(8, 152 + 32 * i, 489, 33);
    }
    QLabel level(&window);
    level.setGeometry(512, 240, 177, 17);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();

    QList<double> changes;
    QElapsedTimer timer;
    for (int n = 1; n <= 60; ++n) {
        timer.restart();
        question.setText(QStringLiteral("Вопрос %1: какой из ответов верен?").arg(n));
        for (int i = 0; i < 4; ++i)
            answers[i]->setText(QStringLiteral("Ответ %1.%2").arg(n).arg(i + 1));
        answers[n % 4]->setChecked(true);
        level.setText(QStringLiteral("Вопрос № %1").arg(n % 15 + 1));
        window.repaint();
        changes << bench::elapsedMs(timer);
    }
    bench::printMs(bench::median(changes));
    return 0;
}
