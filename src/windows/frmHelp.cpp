#include "frmHelp.h"

#include "app/GameIcon.h"
#include "formats/TextTable.h"
#include "frmHistory.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/LoadStage.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmHelp::frmHelp(QWidget* parent)
    : Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    setClientTwips(4680, 1320);
    setBackColor(*this, systemButtonText());
    // The window's own font, as its controls were laid out for.
    setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));

    Picture1 = new QFrame(this);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    setBackColor(*Picture1, QColor(192, 192, 192));
    placeTwips(*Picture1, 120, 140, 787, 665);
    Image1 = new QLabel(Picture1);
    Image1->setAlignment(Qt::AlignCenter);
    placeTwips(*Image1, 0, 0, 735, 615);
    // The picture box's border lies inside it; the image starts where the border ends.
    Image1->move(Picture1->contentsRect().topLeft());
    drawImage1();
    Image1->setAccessibleName(QStringLiteral("Значок игры"));

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeColor(*Label1, QColor(255, 128, 0));
    placeTwips(*Label1, 960, 120, 3615, 615);

    // The web address is for reading only: no link, no selection, nothing happens on a click.
    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setTextInteractionFlags(Qt::NoTextInteraction);
    Label2->setOpenExternalLinks(false);
    setForeColor(*Label2, QColor(128, 255, 255));
    placeTwips(*Label2, 120, 960, 1815, 255);

    Command2 = new CommandButton(QStringLiteral("Command2"), this);
    placeTwips(*Command2, 2040, 720, 1215, 495);
    Command1 = new CommandButton(QStringLiteral("Command1"), this);
    placeTwips(*Command1, 3360, 720, 1215, 495);
    for (QPushButton* button : { Command1, Command2 })
        button->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &frmHelp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmHelp::Command2_Click);

    setCloseOnEscape(true);
    Form_Load();
}

void frmHelp::drawImage1()
{
    // The icon is square and the image is not: it fills the image's height, centred, and
    // is drawn at the screen's own pixels rather than stretched from a small picture.
    const qreal ratio = devicePixelRatioF();
    if (!Image1->pixmap().isNull() && Image1->pixmap().devicePixelRatio() == ratio)
        return;
    Image1->setPixmap(gameIconPixmap(qMin(Image1->width(), Image1->height()), ratio));
}

void frmHelp::showEvent(QShowEvent* event)
{
    // The window now stands on its screen, whose pixel ratio may differ from the one it
    // was built for.
    drawImage1();
    Form::showEvent(event);
}

QString frmHelp::webAddress()
{
    return QStringLiteral("www.viktorina-game.ru");
}

void frmHelp::Form_Load()
{
    const bool captionsRead = runLoadStage(notFoundFileText(QStringLiteral("texts2.bt")), [this] {
        readTextTable(QStringLiteral("frmHelp"), {
            [this](const QString& text) { setWindowTitle(shownTitle(text)); },
            [this](const QString& text) { Label1->setText(shownText(text)); },
            [this](const QString& text) { Command1->setText(shownText(text)); },
            [this](const QString& text) { Command2->setText(shownText(text)); },
        });
    });
    if (captionsRead)
        Label2->setText(webAddress());
}

void frmHelp::Command1_Click()
{
    Unload();
}

void frmHelp::Command2_Click()
{
    // The about window goes first, so closing the history returns straight to the game.
    Command1->click();
    frmHistory history;
    ShowModal(history);
}
