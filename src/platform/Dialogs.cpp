// SPDX-FileCopyrightText: 2026 Viktorina developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogs.h"

#include "ShownText.h"
#include "TitleBar.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

namespace {

seams::MsgBoxHook g_msgBoxHook;
seams::InputBoxHook g_inputBoxHook;
seams::ShowModalHook g_showModalHook;

/// A message box on screen and the window it was shown for.
struct OpenBox
{
    QPointer<QWidget> owner;
    QPointer<QMessageBox> box;
};

// The message boxes open now, the innermost last. A box stands on the active window,
// which may belong to another window than its owner: the main window's time-out box can
// stand on the phone window, and a box of the call on the time-out box.
QList<OpenBox> g_openBoxes;

QWidget* activeParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

/// Gives the activation back, when a box or a modal window closes, to the window it was
/// opened over, or to the nearest window under that one still shown. The window system
/// does this itself, except when the window a box stood on has closed first: when the
/// phone call runs out while its box is open, the main window would be left inactive and
/// deaf to its keys while the answer countdown runs.
class ActivationReturn
{
public:
    ActivationReturn() : m_window(QApplication::activeWindow()) {}
    ~ActivationReturn()
    {
        QWidget* window = m_window;
        while (window && !window->isVisible())
            window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (window && QApplication::activeWindow() != window) {
            window->raise();
            window->activateWindow();
        }
    }
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
    QPointer<QWidget> m_window;
};

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The frame of a box: a title and a close button, nothing to minimise or maximise.
constexpr Qt::WindowFlags kBoxFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// Undoes a maximised or full-screen state of the window it watches.
class UnmaximiseFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & kGrown) {
                // Later, not inside the change the window system is still making.
                QTimer::singleShot(0, window, [window] {
                    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                });
            }
        }
        return false;
    }
};

} // namespace

int widthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    font.setBold(true);
    // Title bars centre the title between the icon (35 pixels from the left) and the
    // buttons: three of a window manager's take 85 pixels from the right, the game's own
    // bar under Wayland leaves no less.
    constexpr int kBesideTheTitle = 2 * 85;
    return QFontMetrics(font).horizontalAdvance(title) + kBesideTheTitle;
}

void keepWindowUnmaximised(QWidget& window)
{
    window.installEventFilter(new UnmaximiseFilter(&window));
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, QWidget* owner)
{
    if (g_msgBoxHook)
        return g_msgBoxHook(text, buttons, icon, title);

    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    if (buttons == MsgButtons::YesNo)
        qtButtons = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MsgButtons::YesNoCancel)
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const ActivationReturn activation;
    QMessageBox box(toQt(icon), title, text, qtButtons, activeParent());
    box.setTextFormat(Qt::PlainText);
    // An empty title is shown empty, not as the program's name.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : shownTitle(title));
    box.setWindowFlags(kBoxFlags);
    keepWindowUnmaximised(box);
    addTitleBar(box);
    // The box takes its width from its layout: a row as wide as the title keeps a short
    // text from cutting the title ("Ош…а!!!").
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (owner)
        g_openBoxes.append({owner, &box});
    const int answer = box.exec();
    g_openBoxes.removeIf([&box](const OpenBox& open) { return open.box == &box; });
    if (buttons == MsgButtons::YesNo)
        return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    if (buttons == MsgButtons::YesNoCancel) {
        // Escape and the box's close button count as Cancel.
        if (answer == QMessageBox::Yes)
            return MsgResult::Yes;
        return answer == QMessageBox::No ? MsgResult::No : MsgResult::Cancel;
    }
    return MsgResult::OK;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_inputBoxHook)
        return g_inputBoxHook(prompt, title, defaultText);

    const ActivationReturn activation;
    QInputDialog dialog(activeParent());
    dialog.setWindowTitle(shownTitle(title));
    dialog.setWindowFlags(kBoxFlags);
    keepWindowUnmaximised(dialog);
    addTitleBar(dialog);
    dialog.setLabelText(prompt);
    // The prompt holds the score and the default the player's name: both plain text.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        // The dialog's layout sets its size from its contents: the prompt is made as wide
        // as the title needs.
        label->setMinimumWidth(widthForTitle(dialog.windowTitle()));
    }
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void ShowModal(QDialog& dialog)
{
    if (g_showModalHook) {
        g_showModalHook(dialog);
        return;
    }
    const ActivationReturn activation;
    dialog.exec();
}

void CloseOpenBoxes(QWidget& owner)
{
    const QList<OpenBox> open = g_openBoxes;
    for (const OpenBox& entry : open) {
        if (entry.owner == &owner && entry.box)
            entry.box->reject();
    }
}

namespace seams {

void setMsgBoxHook(MsgBoxHook hook) { g_msgBoxHook = std::move(hook); }
void setInputBoxHook(InputBoxHook hook) { g_inputBoxHook = std::move(hook); }
void setShowModalHook(ShowModalHook hook) { g_showModalHook = std::move(hook); }

} // namespace seams
