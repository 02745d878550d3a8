// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "Dialogs.h"
#include "TitleBar.h"
#include "Twips.h"

Form::Form(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    keepWindowUnmaximised(*this);
    addTitleBar(*this);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::setClientTwips(int width, int height)
{
    const QMargins frame = titleBarMargins(*this);
    setFixedSize(twipsToPixels(width) + frame.left() + frame.right(),
                 twipsToPixels(height) + frame.top() + frame.bottom());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width / kTwipsPerPixel / 2, height / kTwipsPerPixel / 2));
    }
}

void Form::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Form_Unload();
    done(QDialog::Accepted);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_closeOnEscape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            // The close box's way, so the window ends as a click on it ends it.
            close();
        } else {
            event->ignore();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::reject()
{
    Unload();
}
