#include "frmHistory.h"

#include "formats/DataFiles.h"
#include "formats/TextTable.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/RichTextBox.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QPushButton>

frmHistory::frmHistory(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(7830, 3870);
    setBackColor(*this, systemMenuText());
    // The window's own font, as its controls were laid out for.
    setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));

    rtb = new RichTextBox(this);
    rtb->setFont(gameFont(QStringLiteral("MS Sans Serif"), 12));
    // The window is black; the document keeps the system's white page with black text.
    QPalette page = rtb->palette();
    page.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    page.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    rtb->setPalette(page);
    placeTwips(*rtb, 120, 120, 7575, 3015);
    rtb->setAccessibleName(QStringLiteral("История игры"));

    Command1 = new CommandButton(QStringLiteral("Command1"), this);
    Command1->setAutoDefault(false);
    placeTwips(*Command1, 6480, 3240, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, &frmHistory::Command1_Click);

    setCloseOnEscape(true);
    Form_Load();
}

void frmHistory::Form_Load()
{
    const bool captionsRead = runLoadStage(fileNotFoundText(QStringLiteral("texts4.bt")), [this] {
        readTextTable(QStringLiteral("frmHistory"), {
            [this](const QString& text) { setWindowTitle(shownTitle(text)); },
            [this](const QString& text) { Command1->setText(shownText(text)); },
        });
    });
    if (!captionsRead)
        return;
    // Any other failure of the box (a missing help folder, a file it cannot read) leaves
    // the window open with an empty box.
    runLoadStage(notFoundFileText(QStringLiteral("history.bt")),
        [this] { rtb->LoadFile(dataFilePath(DataFileKind::History)); });
}

void frmHistory::Command1_Click()
{
    Unload();
}
