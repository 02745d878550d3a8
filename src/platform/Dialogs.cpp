#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

seams::MsgBoxHook g_msgBoxHook;
seams::InputBoxHook g_inputBoxHook;
seams::ShowModalHook g_showModalHook;

QWidget* activeParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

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

} // namespace

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    if (g_msgBoxHook)
        return g_msgBoxHook(text, buttons, icon, title);

    const auto qtButtons = buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(toQt(icon), title, text, qtButtons, activeParent());
    box.setTextFormat(Qt::PlainText);
    // An empty title is shown empty, not as the program's name.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    const int answer = box.exec();
    if (buttons == MsgButtons::YesNo)
        return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::OK;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_inputBoxHook)
        return g_inputBoxHook(prompt, title, defaultText);

    QInputDialog dialog(activeParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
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
    dialog.exec();
}

void CloseOpenBoxes(QWidget& owner)
{
    const auto boxes = owner.findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    for (QDialog* box : boxes) {
        if (qobject_cast<QMessageBox*>(box) || qobject_cast<QInputDialog*>(box))
            box->reject();
    }
}

namespace seams {

void setMsgBoxHook(MsgBoxHook hook) { g_msgBoxHook = std::move(hook); }
void setInputBoxHook(InputBoxHook hook) { g_inputBoxHook = std::move(hook); }
void setShowModalHook(ShowModalHook hook) { g_showModalHook = std::move(hook); }

} // namespace seams
